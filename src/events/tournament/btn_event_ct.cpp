/*
 * Runs one tournament's button on the map. A routine shows the time left each second and, at the
 * end, asks for the rewards of ended tournaments. A click passes the unlock check, the internet
 * check and a first-time intro; then Continue leads to the quest window, the join claim or the
 * board. Callbacks that may run late hold a Ref to the button and test it before use, and
 * onHideCallBack travels along to the window that ends the path.
 */
#include "events/tournament/btn_event_ct.h"

#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/ui_leader_board.h"
#include "events/tournament/ui_quest.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/message_box/msg_box_texture_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

using EventCT::APIManager;

COMPONENT_FIELDS(BtnEventCT, btnEvent, txtTimeRemain);

void BtnEventCT::OnEnable() {
    WireQuietButton(btnEvent, this, [this] { OnClickBtnEvent(); });
    // Enabling the button again would otherwise leave the earlier routine running beside the new
    // one.
    countdown.Stop();
    countdown =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void BtnEventCT::OnDestroy() {
    countdown.Stop();
}

void BtnEventCT::OnCountTime() {
    const int left = APIManager::GetTimeRemainingEvent(event_id);
    // With 7200 seconds left the time itself is shown, with 1800 only the closing text, and with 0
    // the finished text.
    if (left >= 3600) return txtTimeRemain->SetText(GameUtils::GetTimeStringMapBtn(left));
    if (left >= 1) return I18nExtension::SetTextI18n(txtTimeRemain, "GamePlay/level_time_close_text");
    // An event that is no longer in the list also reads as 0 and ends here. Stopping the routine
    // below keeps the reward request from going out again every second.
    I18nExtension::SetTextI18n(txtTimeRemain, "Finished");
    APIManager::GetRewardEndEvent();
    countdown.Stop();
}

void BtnEventCT::ShowIntroThen(const Action& next) {
    // The mark is saved before the window opens, so the intro counts as seen however that window
    // ends.
    APIManager::SetKeyShowIntro(event_id);
    APIManager::firstTimeLogin = false;
    const int id = event_id;
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UIIntroEventCT,
        [id](Ref<UIPopWindows> window) {
            if (const auto intro = window.As<UIIntro>()) intro->SetTextTimeRemain(id);
        },
        {}, {}, next);
}

void BtnEventCT::OnClickBtnEvent() {
    if (!APIManager::IsUnlockEventCT()) {
        const auto& gate = MapView::Settings().unlockEventCT;
        UIUtils::ShowMsgUnlockEvent(gate.value_or(LevelConfigure()), "Event/ev_ct_event_name",
                                    [](Ref<MsgBoxTextureController> box) {
                                        if (box && box->imgIcon)
                                            box->imgIcon->sprite = Sprite::Find("common/iconkitchen");
                                    });
        return;
    }
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    APIManager::currentEventId = event_id;
    if (APIManager::HasKeyShowEventIntro(event_id)) return Continue();
    const Ref<BtnEventCT> self = this;
    ShowIntroThen([self] {
        if (self) self->Continue();
    });
}

// At most one of the three callbacks runs: an unlocked event goes to the board, a score below the
// target to the quest window, and a score that reaches it to the join claim.
void BtnEventCT::Continue() {
    const Ref<BtnEventCT> self = this;
    APIManager::CanJoinEventLeader(
        event_id,
        [self] {
            if (self) self->OnShowLeaderBoard();
        },
        [self] {
            if (self) self->OnShowUIQuest();
        },
        [self] {
            if (self) self->OnShowClaimUnlock();
        });
}

// std::exchange empties the callback while handing it over, so a window opened later does not run
// it a second time.
void BtnEventCT::OnShowUIQuest() {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIQuestEventCT, {}, {}, {},
                                               std::exchange(onHideCallBack, {}));
}

void BtnEventCT::OnShowLeaderBoard() {
    APIManager::currentEventId = event_id;
    const int id = event_id;
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UILeaderEventCT,
        [id](Ref<UIPopWindows> window) {
            const Ref<UILeaderBoard> board = window.As<UILeaderBoard>();
            if (!board) return;
            // The window opens before its tab is chosen. A cached record chooses it at once, a
            // request only when the reply comes, and by then the board may have gone, hence the
            // second check.
            APIManager::GetUserInforByEventId(id, [board](const EventCT::ModelSetGetUserRest& record) {
                if (!board) return;
                if (record.is_champions == 1) return board->OnClickBtnChampion(-1, false);
                board->OnClickBtnLeader(-1, false);
            });
        },
        {}, {}, std::exchange(onHideCallBack, {}));
}

// The join reward is noted before its claim and booked in the frame of the server's yes; the box that opens over the
// quest window only shows it.
void BtnEventCT::OnShowClaimUnlock() {
    const EventCT::ModelEvent* event = APIManager::GetEventModelByEventId(event_id);
    // Taken out now because both endings need it: the quest window gets it after a yes, and the
    // failure callback runs it directly.
    const Action pending = std::exchange(onHideCallBack, {});
    const Ref<BtnEventCT> self = this;
    const int id = event_id;
    // SetClaimUnlock reads its claim id from this note, so the note has to be written first.
    APIManager::NoteJoinClaim(id, event ? event->join_reward : "");
    APIManager::SetClaimUnlock(
        id,
        [self, id, pending] {
            const GameRewards rewards = APIManager::BookJoinClaim(id);
            const Json analytics = Json::Parse(R"({"change_type":"REWARD_JOIN_EVENT_CT","location":"MAP"})");
            PopupManager::Instance()->OpenPopupWindows(
                UIConstants::UIQuestEventCT,
                [](Ref<UIPopWindows> window) {
                    if (const auto quest = window.As<UIQuest>()) quest->isShowAnimUnlock = true;
                    APIItemMapSupport::isShowingGiftBox = true;
                },
                {}, {}, pending);
            // Closes the quest window, brings the map's HUD back, opens the board if the button
            // still exists, and lowers the flag that the quest window's opening raised. It runs
            // after the box is claimed, or directly when there is no reward to show.
            const Action collected = [self] {
                PopupManager::Instance()->DestroyUIPopup(UIConstants::UIQuestEventCT);
                if (const auto hud = MapHudView::Instance()) hud->ShowCanvas();
                if (self) self->OnShowLeaderBoard();
                APIItemMapSupport::isShowingGiftBox = false;
            };
            UIUtils::DelayCall(1.5f, [rewards, analytics, collected] {
                // The position is read after the wait rather than before it, as the quest window
                // has only just been asked for. Without that window the box starts from the zero
                // point.
                Vec2 from{};
                if (UIQuest::Instance && UIQuest::Instance->btnGift)
                    from = UIQuest::Instance->btnGift->node().Position();
                if (!rewards.HasReward()) return collected();
                UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.3f),
                                        .gameReward = rewards,
                                        .onClaimCb = collected,
                                        .speedModifier = 1,
                                        .addImmediately = false,
                                        .analyticDatas = analytics,
                                        .giftBoxType = GiftBoxType::Type1});
            });
        },
        // A claim that fails opens nothing, but the map's chain still goes on.
        [pending] {
            if (pending) pending();
        });
}
