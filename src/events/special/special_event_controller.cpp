/*
 * Runs the special event's button on the map: whether it shows, what its label says and what a tap
 * opens. CheckShow runs at each enable and picks between hiding the button, the completed text and
 * a countdown that ticks once a second. The rules themselves come from SpecialEventManager, so
 * this class keeps nothing but the countdown's handle.
 */
#include "events/special/special_event_controller.h"

#include "data/rules/count_down_time_util.h"
#include "data/rules/game_utils.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

using EventSP::SpecialEventManager;

COMPONENT_FIELDS(SpecialEventController, btnEvent, txtTime);

void SpecialEventController::Start() {
    // The button has no sound of its own.
    if (btnEvent) btnEvent->onClick.Add(this, [this] { OnClickBtnEvent(); });
}

void SpecialEventController::OnEnable() {
    Base::OnEnable();
    CheckShow();
}

void SpecialEventController::OnDisable() {
    countdown_.Stop();
    Base::OnDisable();
}

// A completed event keeps its button while its time runs, with a fixed text and no countdown. The
// old countdown is stopped before a new one starts, so repeated calls do not leave two running.
void SpecialEventController::CheckShow() {
    if (!btnEvent) return;
    if (!SpecialEventManager::IsShowEvent()) return HideEvent();
    if (SpecialEventManager::IsCompleteEvent()) {
        ShowCompleteUi();
    } else {
        countdown_.Stop();
        countdown_ =
            MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    }
    btnEvent->SetActive(true);
}

void SpecialEventController::Tick() {
    const int left = SpecialEventManager::GetTimeRemainingEvent();
    if (left <= 0) {
        I18nManager::SetLabelTerm(txtTime, "Finished");
        // 3600 seconds still show as a time and 3599 as the fixed closing text; at 0 the routine
        // stops itself.
        countdown_.Stop();
    } else if (left < 3600) {
        I18nManager::SetLabelTerm(txtTime, "GamePlay/level_time_close_text");
    } else {
        txtTime->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
    }
}

void SpecialEventController::ShowCompleteUi() {
    countdown_.Stop();
    if (txtTime) I18nManager::SetLabelTerm(txtTime, "Event/ft_complete");
}

void SpecialEventController::HideEvent() {
    countdown_.Stop();
    if (btnEvent) btnEvent->SetActive(false);
}

// `onHide` is also run at once when there is no event or the window fails to open, so a caller
// waiting on it can go on.
void SpecialEventController::OnClickBtnEvent(const Action& onHide) {
    const auto event = SpecialEventManager::eventData();
    if (!event) {
        if (onHide) onHide();
        return;
    }
    if (GameUtils::IsFeatureUnlocked(event->unlockLevel)) {
        const char* path = SpecialEventManager::IsCompleteEvent() ? UIConstants::UILetter : UIConstants::UISpecialEvent;
        if (!PopupManager::Open(path, {}, onHide) && onHide) onHide();
        return;
    }
    // The notice names the level before the gate: a gate at level 6 shows 5. The message term ends
    // in the event's id, so event 3 needs a term ending in "content3".
    const LevelConfigure& gate = event->unlockLevel;
    UIUtils::ShowMsgBox({.title = "Event/ft_unlock_popup_title",
                         .message = "Event/ft_unlock_popup_content" + std::to_string(event->event_id),
                         .yesText = "Event/ft_unlock_popup_btn",
                         .msgI18n_params = {{"LEVEL", gate.NumLevel - 1},
                                            {"TIER", gate.Class},
                                            {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate.RestID)}},
                         .chooseYes = onHide,
                         .chooseClose = onHide,
                         .chooseOutside = onHide});
}
