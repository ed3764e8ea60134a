/*
 * Runs the tournament board: a group tab, a champion tab, a countdown and the goal text. Opening
 * it looks up the tournament and the player's restaurant for the goal, while a tab loads its list
 * on its first accepted click, asking for the user record, then the rows, then the reward tiers,
 * and passes them to its scroll component. Both tabs share loadingIndicator and isShowAnim as
 * locks against clicks. An eventId of -1 means plain browsing of the current tournament; another
 * id is passed on to the list so that it can claim that tournament's reward.
 */
#include "events/tournament/ui_leader_board.h"

#include "data/rules/count_down_time_util.h"
#include "data/save/data_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/help_infor.h"
#include "events/tournament/item_leader_board.h"
#include "events/tournament/msg_reward_infor.h"
#include "events/tournament/scroll_leader.h"
#include "events/tournament/scroll_leader_champion.h"
#include "foundation/routines/mono_extensions.h"
#include "level/play/gameplay_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/data_login_utils.h"
#include "social/teams/invite_join_team_controller.h"
#include "social/teams/social_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

using EventCT::APIManager;

COMPONENT_FIELDS(UILeaderBoard, headerNormal, headerChampion, txtGoal, txtTimeRemain, btnPlay, btnPlayFinish,
                 btnLeaderNormal, btnLeaderChampion, btnHelp, btnTutorial, btnTouchTutorial, msgReward, helpInfor,
                 scrollLeader, scrollLeaderChampion, loadingIndicator, sprTapActive, sprTabDeActive, sprTabGrey,
                 listSprTop, listSprMid, listSprBot, listTrophy, speedRouteFly);

namespace {

// A missing tab or image is skipped, so the look simply stays as it was.
void SetTabSprite(const Ref<Button>& tab, const Sprite& sprite) {
    if (!tab) return;
    if (const auto image = tab->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace

// Takes one of three ways. The current restaurant opens its next level at once. Another playable
// one only needs the map scrolled to it, since the map change handler set in OnEnable then opens
// the level. One that can't be played yet opens the navigation window at its entry and starts the
// download there.
void UILeaderBoard::PlayRestaurant(int restId) {
    if (APIItemMapSupport::RestCanPlayNow(restId)) {
        if (restId == Gameplay::GameplayManager::CurrentRestaurant) {
            if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
        } else if (const auto map = MapPagesView::Instance()) {
            map->SrollToPageWorldMap(restId, true);
        }
        return;
    }
    // The navigation window works with a position in its list, not with the restaurant id.
    const int index = APIItemMapSupport::GetIndexResById(restId);
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UINavigation,
        [index](Ref<UIPopWindows> window) {
            if (const auto list = window.As<UINavigation>()) list->ScrollToIndex(index, false);
        },
        {},
        [index] {
            // This callback is handed no window, so it looks the active one up again and does
            // nothing if that has gone.
            if (const auto list =
                    PopupManager::Instance()->GetActiveUIPopup(UIConstants::UINavigation).As<UINavigation>())
                list->Download(index, true);
        });
}

void UILeaderBoard::OnEnable() {
    Base::OnEnable();
    Instance = this;
    inviteJoinTeamCtrl = std::make_shared<InviteJoinTeamController>();
    // Stopped before it is replaced, so that enabling the board again doesn't leave two countdowns
    // running. The new one starts with no delay and then ticks every real second.
    countdown.Stop();
    countdown =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    WireQuietButton(btnPlay, this, [this] { OnClickBtnPlay(); });
    WireQuietButton(btnLeaderNormal, this, [this] { OnClickBtnLeader(-1, false); });
    WireQuietButton(btnLeaderChampion, this, [this] { OnClickBtnChampion(-1, false); });
    WireQuietButton(btnTouchTutorial, this, [this] { OnClickBtnTut(); });
    WireQuietButton(btnHelp, this, [this] { OnClickBtnHelp(); });
    // Paging the map while the board is open plays the new restaurant.
    MapPagesView::onMapChangeEvent.Add(this, [](int) {
        if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
    });
    GetDataEvent();
    CheckShowBtnTab();
}

void UILeaderBoard::OnDestroy() {
    // Another board may have taken over Instance in its OnEnable, so it is cleared only while it
    // still points here.
    if (Instance.Get() == this) Instance = nullptr;
    countdown.Stop();
    Base::OnDestroy();
}

// Uses the controller made in OnEnable, which therefore has to run first. Without a team nothing
// is fetched. The reply's own list is not read here: its arrival is just the signal to redraw both
// lists, whichever tab is open.
void UILeaderBoard::OnShow() {
    Base::OnShow();
    const auto team = SocialManager::GetMyTeamData();
    if (!team) return;
    const Ref<UILeaderBoard> self = this;
    inviteJoinTeamCtrl->FetchInvitingUserId(DataLoginUtils::SyncUserId(), team->id, [self](const std::vector<int>*) {
        if (!self) return;
        if (self->scrollLeader) self->scrollLeader->Redraw();
        if (self->scrollLeaderChampion) self->scrollLeaderChampion->Redraw();
    });
}

// A tournament that APIManager already has is copied at once and only the record is awaited.
// Otherwise the event is fetched first and the record after it, so currentEvent is set by the time
// SetGoal runs.
void UILeaderBoard::GetDataEvent() {
    const int eventId = APIManager::currentEventId;
    const Ref<UILeaderBoard> self = this;
    if (const EventCT::ModelEvent* running = APIManager::GetEventModelByEventId(eventId)) {
        currentEvent = *running;
        // Without the record there is no restaurant to name yet: the goal waits for it.
        APIManager::GetUserInforByEventId(eventId, [self](const EventCT::ModelSetGetUserRest& record) {
            if (!self) return;
            self->currentRestId = record.rest_id;
            self->SetGoal();
        });
        return;
    }
    APIManager::GetEventInfor(eventId, [self, eventId](const EventCT::ModelEvent& event) {
        if (!self) return;
        self->currentEvent = event;
        APIManager::GetUserInforByEventId(
            eventId,
            [self](const EventCT::ModelSetGetUserRest& record) {
                if (!self) return;
                self->currentRestId = record.rest_id;
                self->SetGoal();
            },
            false, true);
    });
}

// Needs both the event and the restaurant, and returns quietly while either is missing; a
// currentRestId below 1 counts as missing. The name for count_by completes the text key, so a name
// "x" would give "Event/ev_ct_goal_x".
void UILeaderBoard::SetGoal() {
    if (!currentEvent || currentRestId < 1) return;
    I18nExtension::SetTextI18n(txtGoal, "Event/ev_ct_goal_" + APIManager::GetCountName(currentEvent->count_by),
                               {{"REST_NAME", APIItemMapSupport::GetNameRestI18(currentRestId)}});
}

// The tabs stay hidden until the event model is loaded. For a champion only the look changes here;
// the rows still wait for OnClickBtnChampion.
void UILeaderBoard::CheckShowBtnTab() {
    const bool loaded = APIManager::eventModel.has_value();
    btnLeaderNormal->SetActive(loaded);
    btnLeaderChampion->SetActive(loaded);
    if (loaded && APIManager::IsInChampion(APIManager::currentEventId)) ChooseChampionLook(true);
}

void UILeaderBoard::ChooseLeaderLook() {
    btnLeaderNormal->SetInteractable(true);
    SetTabSprite(btnLeaderChampion, sprTabDeActive);
    SetTabSprite(btnLeaderNormal, sprTapActive);
    headerNormal->SetActive(true);
    headerChampion->SetActive(false);
}

// With leaderGrey the group tab is also made unclickable, not just greyed. ChooseLeaderLook makes
// it clickable again.
void UILeaderBoard::ChooseChampionLook(bool leaderGrey) {
    SetTabSprite(btnLeaderChampion, sprTapActive);
    SetTabSprite(btnLeaderNormal, leaderGrey ? sprTabGrey : sprTabDeActive);
    btnLeaderNormal->SetInteractable(!leaderGrey);
    headerChampion->SetActive(true);
    headerNormal->SetActive(false);
}

void UILeaderBoard::UpdateGoalAndPlay() {
    if (!APIManager::eventModel) return;
    // False in just one case: a player who is not a champion looking at the champion tab. There
    // the goal and the play button are hidden; a champion keeps them on either tab.
    const bool shown = APIManager::IsInChampion(APIManager::currentEventId) || !isInTabChampion;
    txtGoal->SetActive(shown);
    // The time test matters because OnCountTime hides the button once, at the end, and a later tab
    // switch must not bring it back.
    btnPlay->SetActive(shown && APIManager::GetTimeRemainingEvent(APIManager::currentEventId) > 0);
}

void UILeaderBoard::OnClickBtnLeader(int eventId, bool forceClick) {
    if (eventId != -1) btnHelp->SetActive(false);
    // forceClick gets past the animation lock but not past a load in progress.
    if (loadingIndicator->IsActiveSelf() || (isShowAnim && !forceClick)) return;
    // With -1 the question is about the tournament shown: a champion of another one still has a group here.
    if (APIManager::IsInChampion(eventId == -1 ? APIManager::currentEventId : eventId)) return;
    ChooseLeaderLook();
    HideRewardInfor();
    // The pinned row lies outside the champion list, so it is hidden separately.
    if (scrollLeaderChampion->itemMe) scrollLeaderChampion->itemMe->SetActive(false);
    scrollLeader->SetActive(true);
    scrollLeaderChampion->SetActive(false);
    // Set before UpdateGoalAndPlay, which reads it to decide what to show.
    isInTabChampion = false;
    UpdateGoalAndPlay();
    AudioManager::Instance()->PlaySoundBtn();
    // A list that is already loaded is only shown again, without new requests.
    if (isLoadedLeader) return;

    loadingIndicator->SetActive(true);
    const Ref<UILeaderBoard> self = this;
    // Fixed once, so the three requests ask about the same tournament even if currentEventId
    // changes between replies.
    const int shown = APIManager::currentEventId;
    const Action failed = [self] {
        if (self && MapPagesView::Instance()) UIUtils::UnexpectErrorNotice();
    };
    APIManager::GetUserInforByEventId(
        shown, [self, shown, eventId, failed](const EventCT::ModelSetGetUserRest& record) {
            if (!self) return;
            APIManager::GetDataLeaderBoard(
                shown,
                [self, shown, eventId, record, failed](const std::vector<EventCT::ModelRanking>& rows) {
                    if (!self) return;
                    APIManager::GetRewardEvent(
                        shown,
                        [self, rows, eventId, record](const std::vector<EventCT::ModelReward>& tiers) {
                            if (!self) return;
                            self->loadingIndicator->SetActive(false);
                            // Only here are all three replies at hand. The record is carried
                            // through the chain because the group list needs it along with the
                            // rows and tiers.
                            self->scrollLeader->CreatListViewNormal(tiers, rows, eventId, record);
                            self->isLoadedLeader = true;
                        },
                        failed);
                },
                failed);
        });
}

void UILeaderBoard::OnClickBtnChampion(int eventId, bool forceClick) {
    if (eventId != -1) btnHelp->SetActive(false);
    if (loadingIndicator->IsActiveSelf() || (isShowAnim && !forceClick)) return;
    // A champion, or a board opened for a given tournament, gets the group tab greyed out and no
    // tutorial. Other players may see the tutorial and can still go back to their group.
    if (APIManager::IsInChampion(APIManager::currentEventId) || eventId != -1) {
        ChooseChampionLook(true);
    } else {
        CheckShowTutorial();
        ChooseChampionLook(false);
    }
    HideRewardInfor();
    scrollLeaderChampion->SetActive(true);
    scrollLeader->SetActive(false);
    isInTabChampion = true;
    UpdateGoalAndPlay();
    AudioManager::Instance()->PlaySoundBtn();
    if (isLoadedChampion) return;

    loadingIndicator->SetActive(true);
    const Ref<UILeaderBoard> self = this;
    const int shown = APIManager::currentEventId;
    const Action failed = [self] {
        if (self && MapPagesView::Instance()) UIUtils::UnexpectErrorNotice();
    };
    // Only the arrival of the record matters here; its content is not used.
    APIManager::GetUserInforByEventId(shown, [self, shown, eventId, failed](const EventCT::ModelSetGetUserRest&) {
        if (!self) return;
        // Just page 0 is loaded here, and ScrollLeaderChampion pulls the pages after it.
        APIManager::GetDataLeaderBoardChampion(
            shown, 0,
            [self, shown, eventId, failed](const std::vector<EventCT::ModelRanking>& rows) {
                if (!self) return;
                APIManager::GetRewardEvent(
                    shown,
                    [self, rows, eventId](const std::vector<EventCT::ModelReward>& tiers) {
                        if (!self) return;
                        self->loadingIndicator->SetActive(false);
                        self->scrollLeaderChampion->CreatListView(rows, tiers, eventId);
                        self->isLoadedChampion = true;
                    },
                    failed);
            },
            failed);
    });
}

// Opens by itself once per save: the stored value goes from 0 to 1 as the tutorial is shown, not
// when it is closed, so leaving early does not bring it back.
void UILeaderBoard::CheckShowTutorial() {
    if (DataManager::GetDataModel().tutorial->GetInt("ct_champion") != 0) return;
    btnTutorial->SetActive(true);
    DataManager::GetDataModel().tutorial->SetInt("ct_champion", 1);
}

void UILeaderBoard::OnClickBtnTut() {
    btnTutorial->SetActive(false);
    AudioManager::Instance()->PlaySoundBtn();
}

// Rewrites the remaining time on each tick. At 0 or below it shows the finished text, swaps the
// play button for its finished form and stops the countdown, so that last part does not repeat
// every second.
void UILeaderBoard::OnCountTime() {
    const int left = APIManager::GetTimeRemainingEvent(APIManager::currentEventId);
    if (left > 0) return txtTimeRemain->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
    I18nExtension::SetTextI18n(txtTimeRemain, "Finished");
    btnPlay->SetActive(false);
    btnPlayFinish->SetActive(true);
    countdown.Stop();
}

void UILeaderBoard::OnClickBtnPlay() {
    if (isShowAnim) return;
    PlayRestaurant(APIManager::GetRestPlayByEventId(APIManager::currentEventId));
}

void UILeaderBoard::OnClickBtnHelp() {
    if (isShowAnim) return;
    AudioManager::Instance()->PlaySoundBtn();
    // The help panel opens where the goal is shown. A player who is not a champion gets the
    // champion tutorial on that tab instead, and can reopen it here however often it has been
    // seen.
    if (APIManager::IsInChampion(APIManager::currentEventId) || !isInTabChampion) {
        helpInfor->SetActive(true);
        helpInfor->Show();
        return;
    }
    btnTutorial->SetActive(true);
}

// The board can't be closed while a reward animation runs; OnClickBtnOutSide keeps the same rule
// for taps beside the window.
void UILeaderBoard::OnClickBtnClose() {
    if (isShowAnim) return;
    Base::OnClickBtnClose();
}

void UILeaderBoard::OnClickBtnOutSide() {
    if (isShowAnim) return;
    Base::OnClickBtnOutSide();
}

void UILeaderBoard::OnPointerDown(const Pointer&) {
    // A press on the board closes an open reward bubble, and with none open it does nothing.
    if (msgReward && msgReward->node().IsActiveSelf()) HideRewardInfor();
}

void UILeaderBoard::ShowRewardInfor(Vec2 position, const GameRewards& rewards, int hasAllBoost) {
    AudioManager::Instance()->PlaySoundBtn();
    // The position tells the gifts apart. A tap at (120, 300) opens the bubble there, a second tap
    // at the same point closes it, and a tap at (120, 180) moves it and fills it anew.
    if (lastBubblePosition && *lastBubblePosition == position) return HideRewardInfor();
    msgReward->node().SetPosition(position);
    msgReward->SetActive(true);
    msgReward->SetInfor(rewards, hasAllBoost);
    msgReward->Show();
    lastBubblePosition = position;
}

void UILeaderBoard::HideRewardInfor() {
    if (msgReward) msgReward->SetActive(false);
    // Forgotten together with hiding the bubble; otherwise the next tap on the same gift would
    // count as the second one and open nothing.
    lastBubblePosition.reset();
}
