/*
 * Runs the weekly event's button on the map. Enabling it sets the look, subscribes to network,
 * login and logout events, draws the current state and asks for the event; the reply starts a
 * one-second refresh that calls SetUIEvent. State is read from APIEventManager at each draw, not
 * kept here. A click leads to the event screen while time remains and to the boards afterwards.
 * Callbacks that touch the button hold a Ref to it and test it, because replies can outlast the
 * scene.
 */
#include "events/weekly/event_controler.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/data_leader_event.h"
#include "events/weekly/ui_event.h"
#include "events/weekly/ui_event_leader_board.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/select/pos_selected.h"
#include "server/api/api_result_base.h"
#include "server/network/internet_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/message_box/msg_box_texture_controller.h"
#include "ui/notifications/device_notification.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(EventControler, iconEvent, btnEvent, txtTime, panelTime);

namespace {

// The last second count that shows the closing text: 3600 still shows a time, 3599 does not.
constexpr int kLastMinutes = 3599;

// Dereferences the table without a check, so the game config must be loaded before the button is
// enabled or clicked.
const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

void OpenEndBoard(const Callback<Ref<UIEventLeaderBoard>>& onOpen) {
    // onOpen runs only when the popup manager returns a board, so callers can use the reference
    // without testing it.
    if (const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard)) onOpen(board);
}

}  // namespace

bool EventControler::IsShowEventBtn() {
    return GameUtils::IsFeatureUnlocked(Global().unlockEvent) || APIEventManager::HasTut();
}

Ref<Skeleton> EventControler::Graphic() const {
    return btnEvent ? btnEvent->GetComponentInChildren<Skeleton>(true) : nullptr;
}

void EventControler::OnEnable() {
    const bool live = IsShowEventBtn();
    if (const Ref<Skeleton> graphic = Graphic()) {
        graphic->animation = live ? "WQT" : "WQT-greyout";
        graphic->freeze = !live;
        // A locked event's button moves behind its siblings to the end of the parent's list.
        if (!live) node().SetSiblingIndex(static_cast<int>(node().Parent()->Children().size()));
        // Comes after the animation and freeze are chosen, so that the skeleton is rebuilt with
        // them.
        graphic->Initialize(true);
    }
    panelTime->SetActive(true);
    InternetManager::onNetWorkStateEvent.Add(
        this, [this](InternetReachabilityVerifier::Status status) { RequestAPIEvent(static_cast<int>(status)); });
    EventManager::onAfterLoginEvent.Add(this, &EventControler::LoginEvent);
    EventManager::onLogoutEvent.Add(this, &EventControler::LogOutEvent);
    SetUIEvent();
    LoadAPIEvent();
    WireButton(btnEvent, this, &EventControler::OnClickButtonEvent);
}

void EventControler::OnDestroy() {
    refresh_.Stop();
    Base::OnDestroy();
}

// Offline the button hides for the rest of the scene; once the event has come it counts down every second.
void EventControler::LoadAPIEvent() {
    if (!GameUtils::HasInternet()) return SetUiDeactive();
    const Ref<EventControler> self = this;
    APIEventManager::GetEventData(false, [self] {
        // Enabling, login and logout all come through here, so several replies can arrive. The
        // IsRunning test keeps a second refresh from starting beside the first, and the other
        // tests drop a reply that comes once the map is gone or the button hidden.
        if (!self || !MapView::Instance() || !self->IsActiveInTree() || self->refresh_.IsRunning()) return;
        self->refresh_ = MonoExtensions::InvokeRepeatingSafe(
            self, [self] { self->SetUIEvent(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    });
}

void EventControler::LoginEvent(const std::shared_ptr<APIResultBase>& result, bool) {
    if (result && result->IsSucessRequest()) LoadAPIEvent();
}

void EventControler::LogOutEvent() {
    LoadAPIEvent();
}

void EventControler::RequestAPIEvent(int status) {
    // Other network states are ignored; the event is asked for again once the connection is
    // verified.
    if (status != static_cast<int>(InternetReachabilityVerifier::Status::NetVerified)) return;
    const Ref<EventControler> self = this;
    APIEventManager::GetEventData(false, [self] {
        if (self) self->SetUIEvent();
    });
}

void EventControler::SetUIEvent() {
    if (!iconEvent) return;
    const int seconds = APIEventManager::GetTimeRemainingEvent();
    const auto& event = APIEventManager::eventModel;
    // Tested before the time, so an event whose end has already been shown hides the button
    // instead of reading "Finished".
    if (!event || APIEventManager::IsShowEndEvent(event->id)) return SetUiDeactive();
    iconEvent->SetActive(true);
    panelTime->SetActive(true);
    // With 0 seconds left the label reads "Finished", with 3599 the closing text, and with 3600 a
    // formatted time.
    if (seconds < 1) return I18nExtension::SetTextI18n(txtTime, "Finished");
    if (seconds > kLastMinutes) return txtTime->SetText(GameUtils::GetTimeStringMapBtn(seconds));
    I18nExtension::SetTextI18n(txtTime, "GamePlay/level_time_close_text");
}

void EventControler::SetUiDeactive() {
    node().SetActive(false);
}

// The checks run from the cheapest refusal on: a locked event explains its unlock level, then a
// missing connection gives a notice. After that the event is requested without waiting for the
// reply, and the choice of screen is made when the atlas has loaded, from whatever event is held
// at that moment.
void EventControler::OnClickButtonEvent() {
    if (!IsShowEventBtn()) {
        return UIUtils::ShowMsgUnlockEvent(
            Global().unlockEvent.value_or(LevelConfigure()), "Event/PopupTitle",
            [](Ref<MsgBoxTextureController> box) { box->imgIcon->sprite = Sprite::Find("common/iconwqt"); });
    }
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    APIEventManager::GetEventData(false);
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [](Atlas) {
        const auto& event = APIEventManager::eventModel;
        if (!event) return UIUtils::UnexpectErrorNotice();
        if (APIEventManager::GetTimeRemainingEvent() >= 1) {
            PopupManager::Open(UIConstants::UIEvent);
            return;
        }
        // The finished event's first board page is fetched before the popup opens. Its rows are
        // not used here; the reply serves as the go-ahead, and a failure shows a notice instead of
        // a board.
        APIEventManager::GetHighScoreGlobal(
            event->RestIdAt(0), 0,
            [](const APIEventManager::Rows&) {
                OpenEndBoard([](Ref<UIEventLeaderBoard> board) { board->ShowTabDefault(); });
            },
            [] { UIUtils::UnexpectErrorNotice(); });
    });
}

void EventControler::ShowLeaderEndEvent() {
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [](Atlas) {
        // The tab is chosen inside the callback, so it reflects the standings held when the atlas
        // is ready, not when the method was called.
        const PosSelected tab = DataLeaderEvent::GetTabShowLeader();
        OpenEndBoard([tab](Ref<UIEventLeaderBoard> board) { board->ShowTabWithIndex(tab); });
    });
    SetUIEvent();
}

// Reminders before the end, for a player who has scored in the event at all.
void EventControler::CheckPushNoti() {
    const int left = APIEventManager::GetTimeRemainingEvent();
    if (!IsShowEventBtn() || left < 1) return;
    const bool scored = std::any_of(APIEventManager::dicScoreMe.begin(), APIEventManager::dicScoreMe.end(),
                                    [](const auto& entry) { return entry.second.total_score >= 1; });
    if (!scored) return;
    for (const int before : Global().eventWqtPushNoti) {
        // A reminder whose moment has passed is skipped. With 7200 s left, a lead of 3600 is
        // scheduled 3600 s from now, while leads of 7200 or more are dropped.
        if (left - before <= 0) continue;
        DeviceNotification::SendNotification(left - before, I18nExtension::GetTextI18n("event_wqt_push_noti"), {},
                                             LocalNotificationEnum::Event_WQT);
    }
}
