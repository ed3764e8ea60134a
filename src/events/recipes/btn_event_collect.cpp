/*
 * Shows the book button while the feature is unlocked and the current event has time left, and
 * refreshes its label every real second. CheckShowBtn starts the countdown, and Tick ends it and
 * hides the button when the time runs out.
 */
#include "events/recipes/btn_event_collect.h"

#include "data/rules/game_utils.h"
#include "events/recipes/event_cl_event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(BtnEventCollect, txtTimeRemain);

void BtnEventCollect::OnEnable() {
    Base::OnEnable();
    CheckShowBtn();
}

void BtnEventCollect::OnDestroy() {
    countdown_.Stop();
    Base::OnDestroy();
}

void BtnEventCollect::CheckShowBtn() {
    using Collection = EventCL::EventManager;
    if (!Collection::IsUnlock() || Collection::GetTimeRemainingCurrentEvent() <= 0) {
        countdown_.Stop();
        return SetActive(false);
    }
    SetActive(true);
    // Showing the button enables it, which starts its countdown.
    if (countdown_.IsRunning()) return;
    countdown_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void BtnEventCollect::Tick() {
    const int left = EventCL::EventManager::GetTimeRemainingCurrentEvent();
    if (left < 1) {
        I18nManager::SetLabelTerm(txtTimeRemain, "Recipes/btn_event");
        countdown_.Stop();
        return SetActive(false);
    }
    // Under an hour a fixed text replaces the figures: 3600 seconds still gives a time string,
    // 3599 gives the text.
    if (left < 3600) return I18nManager::SetLabelTerm(txtTimeRemain, "GamePlay/level_time_close_text");
    txtTimeRemain->SetText(GameUtils::GetTimeStringMapBtn(left));
}
