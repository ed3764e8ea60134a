/*
 * Fills the map's button slots from APIManager::eventModel and opens a tournament through its
 * button. Enabling the component requests the tournaments and the end rewards and starts the retry
 * of failed scores; the slots are filled once the tournaments have loaded. CheckAutoShowPopupEvent
 * finds a button by the event_id that CreatListBtn wrote into it, so it depends on that fill.
 */
#include "events/tournament/event_ct_controller.h"

#include "data/rules/game_utils.h"
#include "events/tournament/btn_event_ct.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/ui_quest.h"
#include "foundation/routines/mono_extensions.h"
#include "ui/popups/popup_manager.h"

using EventCT::APIManager;

COMPONENT_FIELDS(EventCTController, listBtnEvent, animationButton, animationButtonGreyOut);

void EventCTController::OnEnable() {
    Base::OnEnable();
    if (GameUtils::HasInternet()) {
        // The answer may come after the map has gone.
        APIManager::GetCurrentEvent(Bind([this] { CreatListBtn(); }), {}, false);
        APIManager::GetRewardEndEvent();
    }
    // Stops the handle of an earlier enable first, since overwriting it would leave no way to stop
    // that routine.
    retry.Stop();
    retry = MonoExtensions::InvokeSafe(
        this,
        [this] {
            if (GameUtils::HasInternet()) APIManager::RetrySendScore(Bind([this] { retry.Stop(); }));
        },
        3);
}

void EventCTController::OnDestroy() {
    retry.Stop();
    listBtnEvent.clear();
    Base::OnDestroy();
}

void EventCTController::CreatListBtn() {
    if (listBtnEvent.empty()) return;
    const bool unlocked = APIManager::IsUnlockEventCT();
    const auto& events = APIManager::eventModel;
    for (int i = 0; i < Count(listBtnEvent); ++i) {
        const Ref<BtnEventCT>& slot = listBtnEvent[i];
        if (!slot) continue;
        // Slot i stands for tournament i: with four slots and two tournaments, slots 2 and 3 are
        // hidden. An ended tournament hides its own slot and the later ones do not move up.
        const bool shown = events && i < Count(*events) && APIManager::GetTimeRemainingEvent((*events)[i].id) > 0;
        if (!shown) {
            slot->SetActive(false);
            continue;
        }
        // Set before the slot is activated, so whatever runs on activation already sees the right
        // tournament.
        slot->event_id = (*events)[i].id;
        slot->SetActive(true);
        if (const auto graphic = slot->node().GetComponentInChildren<Skeleton>()) {
            graphic->animation = unlocked ? animationButton : animationButtonGreyOut;
            graphic->freeze = !unlocked;
            graphic->Initialize(true);
        }
        // Moves the slot's parent node, which puts locked buttons after their siblings.
        if (!unlocked) slot->node().Parent()->SetAsLastSibling();
    }
}

void EventCTController::HideAllButton() {
    for (const Ref<BtnEventCT>& slot : listBtnEvent) {
        if (slot) slot->SetActive(false);
    }
}

void EventCTController::CheckAutoShowPopupEvent(int eventId, const Callback<bool>& onShow,
                                                const Action& onHideCallBack) {
    // `open` may run after the map has gone, so it tests `self` and then behaves as if no button
    // showed the tournament.
    const Ref<EventCTController> self = this;
    const auto open = [self, eventId, onShow, onHideCallBack] {
        const Ref<BtnEventCT>* slot =
            self ? FindIf(self->listBtnEvent,
                          [eventId](const Ref<BtnEventCT>& button) { return button && button->event_id == eventId; })
                 : nullptr;
        if (slot) {
            (*slot)->onHideCallBack = onHideCallBack;
            (*slot)->OnClickBtnEvent();
        } else if (onHideCallBack) {
            // No button shows it: the chain that waits on it goes on.
            onHideCallBack();
        }
        if (onShow) onShow(slot != nullptr);
    };
    if (APIManager::HasKeyShowEventIntro(eventId)) return open();
    // The flag is stored before the window opens, so the intro is not shown again even if the game
    // is closed while it is up.
    APIManager::SetKeyShowIntro(eventId);
    APIManager::firstTimeLogin = false;
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UIIntroEventCT,
        [eventId](Ref<UIPopWindows> window) {
            if (const auto intro = window.As<UIIntro>()) intro->SetTextTimeRemain(eventId);
        },
        {}, {}, open);
}
