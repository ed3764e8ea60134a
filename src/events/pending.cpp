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
#include "events/spin_wheel/spin_button_controller.h"
#include "events/spin_wheel/spining_manager.h"
#include "events/star_gift/star_gift_box_controller.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "events/star_gift/ui_star_gift_box_claim.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "events/weekly/item_restaurant.h"
#include "events/weekly/score_event_item.h"
#include "events/weekly/ui_event.h"
#include "events/weekly/ui_event_leader_board.h"
#include "events/weekly/ui_wait_event.h"

COMPONENT_FIELDS(EventControler, iconEvent, btnEvent, txtTime, panelTime);
bool EventControler::IsShowEventBtn() {
    return false;
}
void EventControler::SetUIEvent() {}
void EventControler::ShowLeaderEndEvent() {}
void EventControler::LoadAPIEvent() {}
void EventControler::LoginEvent(const std::shared_ptr<APIResultBase>&, bool) {}
void EventControler::LogOutEvent() {}
void EventControler::RequestAPIEvent(int) {}
void EventControler::OnClickButtonEvent() {}
void EventControler::SetUiDeactive() {}
void EventControler::CheckPushNoti() {}
void EventControler::OnEnable() {}
void EventControler::OnDestroy() {
    Base::OnDestroy();
}
Ref<Skeleton> EventControler::Graphic() const {
    return nullptr;
}

COMPONENT_FIELDS(UIEvent);
void UIEvent::FetchDataRuntime() {}
void UIEvent::FocusLastRestPlayed() {}
void UIEvent::OnClickButtonRes(int) {}
void UIEvent::InitItemUI() {}
void UIEvent::OnClickBtnLeader() {}
void UIEvent::OnClickBtnPlay() {}
void UIEvent::OnClickBtnHelp() {}
void UIEvent::OnClickBtnTutorial() {}
void UIEvent::OnClickBtnClose() {
    Base::OnClickBtnClose();
}
void UIEvent::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
}
void UIEvent::OnShow() {
    Base::OnShow();
}
void UIEvent::Start() {
    Base::Start();
}
void UIEvent::OnEnable() {
    Base::OnEnable();
}
void UIEvent::OnDestroy() {
    Base::OnDestroy();
}
void UIEvent::ShowTimeLeft() {}
void UIEvent::AskForBestPlayers() {}

COMPONENT_FIELDS(ItemRestaurant);
void ItemRestaurant::InitData() {}
void ItemRestaurant::InitUI() {}
void ItemRestaurant::UpdateScoreRuntime() {}
void ItemRestaurant::OnSetButtonChoose() {}
void ItemRestaurant::OnSetButtonNormal() {}
void ItemRestaurant::Style(bool) {}

COMPONENT_FIELDS(UIEventLeaderBoard);
void UIEventLeaderBoard::OnClickButtonRes(int) {}
void UIEventLeaderBoard::ShowTabWithIndex(const PosSelected&) {}
void UIEventLeaderBoard::OnClickButtonTypeTab(int) {}
void UIEventLeaderBoard::OnClickButtonReward() {}
void UIEventLeaderBoard::ShowRewardInfor(Vec2, int) {}
void UIEventLeaderBoard::HideRewardInfor() {}
void UIEventLeaderBoard::ScrollToMyItem() {}
std::vector<ItemRanking> UIEventLeaderBoard::CreateListItemRanking(const std::vector<DataItemEvent>&,
                                                                   const std::vector<ModelRewardEvent>&) {
    return {};
}
void UIEventLeaderBoard::Start() {
    Base::Start();
}
void UIEventLeaderBoard::OnDestroy() {
    Base::OnDestroy();
}

COMPONENT_FIELDS(ScoreEventItem);
void ScoreEventItem::InitData2(const ItemRanking&, bool) {}
void ScoreEventItem::ShowBtnMe() {}
void ScoreEventItem::HideBtnMe() {}
void ScoreEventItem::SetGiftBoxActive(int) {}
void ScoreEventItem::RequestJoinTeam() {}
void ScoreEventItem::UpdateInviteButton() {}
void ScoreEventItem::ShowMeReward() {}
void ScoreEventItem::OnClickBtnInvite() {}
void ScoreEventItem::Start() {}

COMPONENT_FIELDS(ButtonLeader);
void ButtonLeader::SetStatusChoose(Color) {}
void ButtonLeader::SetStatusHide(Color) {}
void ButtonLeader::Start() {}

COMPONENT_FIELDS(UIWaitEvent);
void UIWaitEvent::InitUIWaitEventWQT() {}
void UIWaitEvent::InitUIWaitEventCT() {}
void UIWaitEvent::InitUIWaitTeamQuest() {}
void UIWaitEvent::Start() {
    Base::Start();
}

// The map offers the calendar once the journeys meet its pop-up and its two lessons.
bool DailyBonusManager::IsUnlock() {
    return false;
}
