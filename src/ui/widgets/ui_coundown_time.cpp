/*
 * Init stores the target and the callback, and Update works out the seconds left from the clock
 * each time, so skipped frames cause no drift.
 */
#include "ui/widgets/ui_coundown_time.h"

#include "data/rules/game_utils.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UICoundownTime, titleText, contentText, timeText);

void UICoundownTime::Init(const std::string& titleTerm, const std::string& contentTerm, DateTime target,
                          Action onFinished) {
    calledOnFinish = false;
    I18nExtension::SetTextI18n(titleText, titleTerm);
    I18nExtension::SetTextI18n(contentText, contentTerm);
    targetTime = target;
    onFinish = onFinished;
}

void UICoundownTime::Update() {
    const int secondsLeft = (targetTime - DateTime::Now()).WholeSeconds();
    if (secondsLeft >= 1) return timeText->SetText(GameUtils::GetTimeStringMapBtn(secondsLeft));
    // The first pass under one second sets the flag and goes on; later ones stop here until Init
    // clears it.
    if (std::exchange(calledOnFinish, true)) return;
    OnClickBtnClose();
    onFinish();
}
