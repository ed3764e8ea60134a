// The events and the map's side features are not built yet: they stay locked, and none is running or due.

#include "events/daily_bonus/daily_bonus_controller.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "events/golden_box/golden_box_controller.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/happiness/happiness_button.h"
#include "events/happiness/happiness_manager.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/lollipop/lollipop_manager.h"
#include "events/lollipop/ui_lollipop.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_map_button.h"
#include "events/popups/event_popup_utils.h"
#include "events/rivals/event_base.h"
#include "events/rivals/event_data.h"
#include "events/rivals/event_manager.h"
#include "events/rivals/kr_button_controller.h"
#include "events/rivals/uikr_leader_board_lite.h"
#include "events/spin_wheel/spin_button_controller.h"
#include "events/spin_wheel/spining_manager.h"
#include "events/star_gift/star_gift_box_controller.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "events/star_gift/ui_star_gift_box_claim.h"
#include "events/tournament/api_manager.h"
#include "events/tournament/event_ct_controller.h"
#include "events/tournament/ui_leader_board.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "events/weekly/ui_event.h"

const EventPopupCondition* EventPopupData::ParseCondition() {
    return nullptr;
}
int EventPopupData::countDownRemaing() {
    return -1;
}

void EventPopupManager::StartDownloadEventPopupData(const Callback<bool>& onComplete) {
    onComplete(true);
}
std::shared_ptr<EventPopupData> EventPopupManager::HasEventDatas() {
    return nullptr;
}
void EventPopupManager::IncreaseMapCount(const std::string&) {}
void EventPopupManager::ResetListShowEventPopupIds() {}
void EventPopupManager::ClearAllEventPoupData() {}
void EventPopupManager::LoadButtonBundle(const std::shared_ptr<EventPopupData>&, const Callback<Ref<Node>>& onLoaded) {
    onLoaded(nullptr);
}

void EventPopupUtils::CountWinLevel() {}
bool EventPopupUtils::IsBoughtEventId(int) {
    return false;
}
std::string EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE) {
    return {};
}
std::vector<std::shared_ptr<EventPopupData>> EventPopupUtils::GetListCanShowButton() {
    return {};
}

COMPONENT_FIELDS(EventPopupController);
void EventPopupController::Init(const std::shared_ptr<EventPopupData>&, POPUP_SHOW_TYPE) {}

COMPONENT_FIELDS(EventPopupMapButton);
void EventPopupMapButton::Init(const std::shared_ptr<EventPopupData>&) {}
void EventPopupMapButton::HideAndStopCountDown() {
    Destroy(node());
}

void APIEventManager::GetEventData(bool, const Action&, const Action& onloadFail) {
    onloadFail();
}
int APIEventManager::GetTimeRemainingEvent() {
    return 0;
}
int APIEventManager::GetTimeRemainingEvent(DateTime& endTime) {
    endTime = {};
    return 0;
}
void APIEventManager::CheckLastTimeEvent() {}
bool APIEventManager::IsShowEndEvent(int) {
    return false;
}
void APIEventManager::SetKeyShowEndEvent(int) {}
int APIEventManager::GetKeyRequireUpgrade(int) {
    return 0;
}
void APIEventManager::SetKeyRequireUpgrade(int) {}
void APIEventManager::ShowPopupPlayToUnLock(const Action& chooseOkCallBack) {
    chooseOkCallBack();
}
void APIEventManager::SetUpUIBackMap() {
    isBackMap = true;
}
void APIEventManager::HighScoreSend(const ModelScoreEvent&) {}
void APIEventManager::CacheLocalBestScore(int, int) {}
int APIEventManager::GetLocalCacheBestScore(int) {
    return 0;
}
int APIEventManager::GetBestScore(int) {
    return 0;
}

COMPONENT_FIELDS(EventControler);
void EventControler::SetUIEvent() {}
void EventControler::ShowLeaderEndEvent() {}
bool EventControler::IsShowEventBtn() {
    return false;
}

COMPONENT_FIELDS(UIEvent);
void UIEvent::FetchDataRuntime() {}
void UIEvent::FocusLastRestPlayed() {}
Ref<UIEvent> UIEvent::Instance() {
    return nullptr;
}

COMPONENT_FIELDS(EventCTController);
void EventCTController::CreatListBtn() {}
void EventCTController::HideAllButton() {}
void EventCTController::CheckAutoShowPopupEvent(int, const Action&, const Action& onHideCallBack) {
    onHideCallBack();
}

COMPONENT_FIELDS(UILeaderBoard);
void UILeaderBoard::OnClickBtnLeader(int, bool) {}
void UILeaderBoard::OnClickBtnChampion(int, bool) {}

namespace KitchenRival {

Action EventManager::CanAutoPlayAnimCollect(const Action& nextAction) {
    return nextAction;
}
Action EventManager::CanAutoPopupRewardEvents(const Action& nextAction) {
    return nextAction;
}

}  // namespace KitchenRival

COMPONENT_FIELDS(KRButtonController);

COMPONENT_FIELDS(UIKRLeaderBoardLite);
void UIKRLeaderBoardLite::Init(KitchenRival::EventBase&) {}

// The map offers the calendar once the journeys meet its pop-up and its two lessons.
bool DailyBonusManager::IsUnlock() {
    return false;
}
