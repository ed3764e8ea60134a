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
