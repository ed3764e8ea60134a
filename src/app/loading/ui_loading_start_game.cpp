/*
 * Fills a bar by fixed time steps, independent of any real load. Each enable restarts it from 0,
 * and Show draws the fill, the text and the marker together.
 */
#include "app/loading/ui_loading_start_game.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UILoadingStartGame, percent, speedLoad, txtProgress, imgProgress, Optional(imgProgressRight));

namespace {

constexpr float kWaitBeforeRun = 0.1f;
constexpr float kMarkerFromFill = 0.05f;

}  // namespace

void UILoadingStartGame::OnEnable() {
    LoadingFake();
}

void UILoadingStartGame::LoadingFake() {
    percentCurrent = 0;
    Show(0);
    // Two runs at once would both write percentCurrent.
    run.Stop();
    run = StartRoutine(Run());
}

Routine UILoadingStartGame::Run() {
    co_await WaitSeconds(kWaitBeforeRun);
    float fill = 0;
    while (percentCurrent < static_cast<float>(percent)) {
        co_await NextFixedStep();
        fill = std::clamp(fill + Clock::kFixedDeltaTime * speedLoad, 0.0f, static_cast<float>(percent) / 100);
        // Rounding can end the run just short: at percent 40, a fill of 0.396 already gives 40.
        percentCurrent = static_cast<float>(RoundToInt(fill * 100));
        Show(fill);
    }
}

void UILoadingStartGame::Show(float fill) {
    imgProgress->SetFillAmount(fill);
    txtProgress->SetText(I18nExtension::GetTextI18n("Loading/loading_percent", {{"NUM", RoundToInt(percentCurrent)}}));
    if (!imgProgressRight) return;
    imgProgressRight->SetActive(fill > kMarkerFromFill);
    const float width = imgProgress->node().Size().x;
    // Measured from the bar's centre: width 200 and fill 0.4 give -100 - 1 + 80 = -21.
    imgProgressRight->SetAnchoredPosition({-width / 2 - 1 + width * fill, imgProgress->node().AnchoredPosition().y});
}
