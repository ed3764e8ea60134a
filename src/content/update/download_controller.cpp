/*
 * Keeps the text and progress of the current step and redraws the bar whenever either changes. The
 * water follows the image's fill once per frame, so it also moves when UpdateTextProgressInner
 * sets the fill directly.
 */
#include "content/update/download_controller.h"

#include "ui/analytics/game_analytic_manager.h"

COMPONENT_FIELDS(DownloadController, imgProcess, processBar, txtPercent, Optional(txtPercentInner),
                 Optional(waterAnimation), startWaterAnim, endWaterAnim);

void DownloadController::Start() {
    GameAnalyticManager::TrackEvent("Download_Scene_Start");
}

void DownloadController::LateUpdate() {
    if (!waterAnimation) return;
    const float fill = GetCurrentProcessValue();
    waterAnimation->SetActive(fill > 0);
    // Only the height changes. From -50 to 150, a fill of 0.25 puts the water at 0.
    waterAnimation->SetAnchoredPosition(
        {waterAnimation->AnchoredPosition().x, Lerp(startWaterAnim, endWaterAnim, fill)});
}

void DownloadController::ShowProgressBar(const std::string& text) {
    processBar->SetActive(true);
    currentProgress = 0;
    UpdateProgressBarText(text);
}

void DownloadController::UpdateProgressBarText(const std::string& text) {
    currentText = text;
    RefreshBar();
}

void DownloadController::UpdateProgressBarProgress(float progressPercent) {
    // Capped at the top only, so 1.2 shows as 100%.
    currentProgress = std::min(progressPercent, 1.0f);
    RefreshBar();
}

void DownloadController::UpdateTextProgressInner(int progress) {
    if (txtPercentInner) txtPercentInner->SetText(Format("{}%", progress));
    if (imgProcess) imgProcess->SetFillAmount(static_cast<float>(progress) / 100);
}

float DownloadController::GetCurrentProcessValue() const {
    return imgProcess ? imgProcess->FillAmount() : 0;
}

void DownloadController::RefreshBar() {
    if (!txtPercentInner) return;
    const int percent = RoundToInt(currentProgress * 100);
    // Below one percent after rounding the label is blank: 0.004 shows nothing, and 0.456 shows
    // 46%.
    txtPercentInner->SetText(percent < 1 ? "" : Format("{}%", percent));
    txtPercent->SetText(currentText);
    imgProcess->SetFillAmount(currentProgress);
}
