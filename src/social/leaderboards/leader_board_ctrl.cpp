/*
 * Runs a level-end ranking panel with three tabs, each loaded on first opening and then kept until
 * the boards are reset. OpenTab picks the state to show, then either draws the kept board or sends
 * a request whose reply stores, pins and draws it. The level key has to be read before the first
 * OpenTab, since the requests carry it. Replies come later, so they test that the panel still
 * exists before touching it. Rows are drawn from currentBoardData and the pinned row from
 * meCurrentData, so a member data notice can redraw both without loading again.
 */
#include "social/leaderboards/leader_board_ctrl.h"

#include <algorithm>

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "social/invites/invite_manager.h"
#include "social/leaderboards/leader_board_buttons.h"
#include "social/leaderboards/leader_board_item_ctrl.h"
#include "social/leaderboards/leader_board_manager.h"
#include "social/leaderboards/leader_board_tab_ctrl.h"
#include "social/teams/social_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/i18n/i18n_manager.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

COMPONENT_FIELDS(LeaderBoardCtrl, loadingIndicatorCtrl, txtLeaderBoard, leaderBoardMeItem, btnConnectFB, btnInvite,
                 connectFBMsg, scrollRect, leaderBoardRoot, joinTeamMsgTab, noInternetMsg, txtJoinTeamMsg,
                 gameWinBtnCtrls);

namespace {

constexpr int kFacebookLogin = 1;
// Sent in place of the current class when the level is a replay.
constexpr int kReplayTier = 99;

int MyId() {
    return DataLoginUtils::SyncUserId();
}

}  // namespace

std::shared_ptr<MemberData> LeaderBoardCtrl::CreateMemberData(int score) {
    auto row = std::make_shared<MemberData>();
    DataSocial& social = *DataManager::m_DataSocial();
    row->id = MyId();
    row->avatar_id = social.avatarId();
    row->avatar_url = social.avatarUrl();
    row->name = DataLoginUtils::SyncFullName();
    row->score = score;
    return row;
}

// The score is winScore turned into coins by a rule that depends on the level's kind. With a
// winScore of 20, a like, dish or customer level with a convertCoinRatio of 5 gives 100, a coin
// level gives 20, and any other kind gives 1000. No name is set: LeaderBoardItemCtrl::Init writes
// it when it meets the id -1.
std::shared_ptr<MemberData> LeaderBoardCtrl::GetChefData(const Gameplay::GameplayDataRow& row) {
    auto chef = std::make_shared<MemberData>();
    chef->id = -1;
    if (GameUtils::IsLevelLike(row.isFinish) || GameUtils::IsLevelDish(row.isFinish) ||
        GameUtils::IsLevelCustomer(row.isFinish)) {
        chef->score = row.winScore * row.convertCoinRatio;
    } else if (GameUtils::IsLevelCoin(row.isFinish)) {
        chef->score = row.winScore;
    } else {
        chef->score = row.winScore * 50;
    }
    return chef;
}

int LeaderBoardCtrl::NewScore() {
    return GameplayManager::PreviousGameplayState == PREVIOUS_GAMEPLAY_STATE::WON ? GameplayManager::Coin : 0;
}

// The player's row is raised but never lowered, and a player without a row gets one only after a
// win. Take A with 300, B with 250, the player with 200, and a new score of 300 with a chef of
// 300: the player's row becomes 300 in place, the chef is added last, and the order is A, the
// player, the chef, B. The row objects are shared with the list they were copied from, so the
// raise shows there too.
void LeaderBoardCtrl::MergeNewScore(Rows& rows, int newScore, bool won, const Gameplay::GameplayDataRow* chefOf) {
    const auto mine = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row && row->id == MyId(); });
    if (mine != rows.end()) {
        if ((*mine)->score < newScore) (*mine)->score = newScore;
    } else if (won) {
        rows.push_back(CreateMemberData(newScore));
    }
    // After the player's own row, so that the chef ranks below every row of its score.
    if (chefOf) rows.push_back(GetChefData(*chefOf));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return (a ? a->score : 0) > (b ? b->score : 0); });
}

// Called once, in Start, so later requests, also those after a login, ask for the same level and
// class even if GameplayManager has moved on.
void LeaderBoardCtrl::ReadLevelKey() {
    if (APILevelSupport::IsLevelReplay()) {
        currentLevel = APILevelSupport::levelReplay;
        currentClass = kReplayTier;
    } else {
        currentLevel = GameplayManager::CurrentLevel;
        currentClass = GameplayManager::CurrentClass;
    }
}

void LeaderBoardCtrl::Start() {
    ReadLevelKey();
    const Ref<LeaderBoardCtrl> self = this;
    for (const Ref<LeaderBoardTabCtrl>& button : gameWinBtnCtrls) {
        if (!button) continue;
        const LeaderBoardTab tab = button->tab;
        button->Init([self, tab] {
            if (self) self->OnClickBtnTab(tab);
        });
        button->node().SetActive(false);
    }
    // Opened after the key is read, as LoadFriend sends currentLevel and currentClass.
    OpenTab(LeaderBoardTab::FRIEND);
    btnConnectFB->onClick.Add(this, &LeaderBoardCtrl::OnClickBtnConnectFB);
    btnInvite->onClick.Add(this, &LeaderBoardCtrl::OnClickBtnInvite);
    EventManager::onAfterLoginEvent.Add(this, &LeaderBoardCtrl::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(this, &LeaderBoardCtrl::OnAfterChooseData);
}

// Paired with OnDisable, so a disabled panel isn't redrawn. The notice matters to rows whose
// member wasn't cached when they were drawn: they show dots until Init runs again.
void LeaderBoardCtrl::OnEnable() {
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { UpdateScrollRect(); });
}

void LeaderBoardCtrl::OnDisable() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
}

// Takes one of the panel's own nodes as the sign that its contents still exist; the reply handlers
// ask this after testing self.
bool LeaderBoardCtrl::Alive() const {
    return static_cast<bool>(connectFBMsg);
}

void LeaderBoardCtrl::OnClickBtnTab(LeaderBoardTab tab) {
    AudioManager::Instance()->PlaySoundBtn();
    OpenTab(tab);
}

// currentBoardData stays, so the rows on screen can still be built while the next reply is
// awaited. Reset clears it as well, and the row builder in ShowList then makes nothing.
void LeaderBoardCtrl::ResetData() {
    globalBoardData.reset();
    teamBoardData.reset();
    friendBoardData.reset();
}

void LeaderBoardCtrl::Reset() {
    ResetData();
    currentBoardData.reset();
}

void LeaderBoardCtrl::SetLoading(bool shown) {
    if (loadingIndicatorCtrl) loadingIndicatorCtrl->SetActive(shown);
}

// The connection is tested before the kept boards, so without one even a loaded board isn't shown.
// A null board means not loaded yet; an empty one counts as loaded and is drawn as it is. The
// loaders return early from here because their replies do the drawing and pinning.
void LeaderBoardCtrl::OpenTab(LeaderBoardTab tab) {
    bool globalMoved = false;
    for (const Ref<LeaderBoardTabCtrl>& button : gameWinBtnCtrls) {
        if (!button) continue;
        if (button->tab == tab) {
            button->OnSelect();
        } else {
            button->UnSelect();
        }
    }
    for (const Ref<LeaderBoardTabCtrl>& button : gameWinBtnCtrls) {
        if (globalMoved || !button || button->tab != LeaderBoardTab::GLOBAL || tab == LeaderBoardTab::GLOBAL) continue;
        button->node().SetSiblingIndex(1);
        globalMoved = true;
    }
    // Set before ShowState, which picks the title and the invite button by currentTab.
    currentTab = tab;
    if (!GameUtils::HasInternet()) {
        // ShowState leaves the invite button alone when there is no connection, so it is settled
        // here.
        btnInvite->SetActive(tab == LeaderBoardTab::FRIEND && InviteManager::IsEnable());
        return ShowState(State::NoConnection);
    }
    std::shared_ptr<Rows> cached;
    std::shared_ptr<MemberData> me;
    int idx = 0;
    switch (tab) {
        case LeaderBoardTab::GLOBAL:
            ShowState(State::List);
            if (!globalBoardData) {
                SetLoading(true);
                return LoadGlobal();
            }
            cached = globalBoardData, me = meGloalData, idx = meGlobalIdx;
            break;
        case LeaderBoardTab::TEAM:
            if (!SocialManager::Instance() || !SocialManager::Instance()->IsJoinTeam()) {
                SetLoading(false);
                return ShowState(State::JoinTeam);
            }
            ShowState(State::List);
            if (!teamBoardData) return LoadTeam();
            cached = teamBoardData, me = meTeamData, idx = meTeamIdx;
            break;
        case LeaderBoardTab::FRIEND:
            if (DataLoginUtils::SyncLoginType() != kFacebookLogin) return ShowState(State::Connect);
            ShowState(State::List);
            if (!friendBoardData) {
                SetLoading(true);
                return LoadFriend();
            }
            cached = friendBoardData, me = meFriendData, idx = meFriendIdx;
            break;
    }
    SetLoading(false);
    ShowList(cached);
    UpdateMyRankLeaderBoard(me, idx);
}

// Each state switches on one of the four areas (board, join, connect, no connection) and switches
// off the other three, so a new state has to set all four.
void LeaderBoardCtrl::ShowState(State state) {
    const bool invites = InviteManager::IsEnable();
    switch (state) {
        case State::List: {
            leaderBoardRoot->SetActive(true);
            joinTeamMsgTab->SetActive(false);
            connectFBMsg->SetActive(false);
            noInternetMsg->SetActive(false);
            txtLeaderBoard->SetActive(true);
            const char* title = currentTab == LeaderBoardTab::FRIEND ? "high_score_friend"
                                : currentTab == LeaderBoardTab::TEAM ? "high_score_team"
                                                                     : "high_score_global";
            I18nExtension::SetTextI18n(txtLeaderBoard, title);
            const bool friends = currentTab == LeaderBoardTab::FRIEND;
            // On the friends tab with invites on, the invite button shows and the player's row is
            // hidden; on the other tabs it is the other way round.
            leaderBoardMeItem->node().SetActive(!friends || !invites);
            btnInvite->SetActive(friends && invites);
            break;
        }
        case State::JoinTeam: {
            leaderBoardRoot->SetActive(false);
            joinTeamMsgTab->SetActive(true);
            connectFBMsg->SetActive(false);
            noInternetMsg->SetActive(false);
            txtLeaderBoard->SetActive(false);
            btnInvite->SetActive(currentTab == LeaderBoardTab::FRIEND && invites);
            const auto gate = GameConfigManager::Instance()->tableGlobal->socialCfg.value_or(LevelConfigure());
            // The text names the level before the gate: a NumLevel of 10 is written as 9.
            I18nManager::SetLabelTerm(txtJoinTeamMsg, "Social/WARNING_MIN_LEVEL_JOIN_TEAM",
                                      {{"LEVEL", Strings::ToString(gate.NumLevel - 1)}});
            break;
        }
        case State::Connect:
            leaderBoardRoot->SetActive(false);
            joinTeamMsgTab->SetActive(false);
            connectFBMsg->SetActive(true);
            noInternetMsg->SetActive(false);
            txtLeaderBoard->SetActive(false);
            btnInvite->SetActive(invites);
            leaderBoardMeItem->node().SetActive(!btnInvite->node().IsActiveSelf());
            break;
        case State::NoConnection:
            leaderBoardRoot->SetActive(false);
            joinTeamMsgTab->SetActive(false);
            connectFBMsg->SetActive(false);
            noInternetMsg->SetActive(true);
            txtLeaderBoard->SetActive(false);
            break;
    }
}

// The board shows the server's rows as they came. A player found among them is pinned by the place
// in the list; otherwise the pinned row is built from the separate myRank of the reply.
void LeaderBoardCtrl::LoadGlobal() {
    const Ref<LeaderBoardCtrl> self = this;
    Make<LeaderBoardManager>()->GetGlobalLeaderBoard(
        [self](const std::shared_ptr<Rows>& list, const std::shared_ptr<MemberData>& myRank) {
            if (!self || !self->Alive()) return;
            self->SetLoading(false);
            // A failed load becomes an empty board, which keeps OpenTab from asking again until
            // ResetData runs.
            self->globalBoardData = list ? list : std::make_shared<Rows>();
            // A copy of the list with the row objects shared: it can take the player's row for
            // CheckMemberDataExits without adding a line to the shown board.
            Rows withMe = *self->globalBoardData;
            std::shared_ptr<MemberData> me;
            for (size_t i = 0; i < withMe.size(); ++i) {
                if (withMe[i] && withMe[i]->id == MyId()) {
                    me = withMe[i];
                    me->rank = static_cast<int>(i);
                    break;
                }
            }
            if (!me) {
                // Copied, so the id and rank set below don't change the reply's own row. A rank of
                // 250 becomes 249 here and is written as 250 by the item.
                me = myRank ? std::make_shared<MemberData>(*myRank) : std::make_shared<MemberData>();
                me->id = MyId();
                // The server counts places from 1.
                me->rank -= 1;
                withMe.push_back(me);
            }
            CheckMemberDataExits(withMe);
            self->ShowList(self->globalBoardData);
            self->meGloalData = me;
            self->meGlobalIdx = me->rank;
            self->UpdateMyRankLeaderBoard(me, me->rank);
        },
        GameplayManager::CurrentRestaurant, currentLevel, currentClass);
}

// Finds the player's place in a board and pins it. A player who isn't in the board gets a row with
// score 0 placed just past the end: with 5 rows idx is 5, written as 6. That row isn't added to
// the board, so idx can lie outside the list.
void LeaderBoardCtrl::PinMine(const std::shared_ptr<Rows>& rows, std::shared_ptr<MemberData>& me, int& idx) {
    me.reset();
    for (size_t i = 0; i < rows->size(); ++i) {
        if ((*rows)[i] && (*rows)[i]->id == MyId()) {
            me = (*rows)[i];
            idx = static_cast<int>(i);
            break;
        }
    }
    if (!me) {
        me = CreateMemberData(0);
        idx = static_cast<int>(rows->size());
    }
    UpdateMyRankLeaderBoard(me, idx);
}

void LeaderBoardCtrl::LoadTeam() {
    const Ref<LeaderBoardCtrl> self = this;
    // Both values are taken when the request is sent, so a change of the gameplay state before the
    // reply doesn't alter the merge.
    const int newScore = NewScore();
    const bool won = GameplayManager::PreviousGameplayState == PREVIOUS_GAMEPLAY_STATE::WON;
    APIHandler::SendPost(
        APIHighScoreGetTeam(GameplayManager::CurrentRestaurant, currentClass, currentLevel),
        [self, newScore, won](const std::shared_ptr<APIResultBase>& result) {
            if (!self || !self->Alive()) return;
            const auto* team = dynamic_cast<const APIHighScoreGetTeamResult*>(result.get());
            auto rows = std::make_shared<Rows>();
            if (team && team->IsSucessRequest() && !team->IsNullListMemberData()) {
                *rows = *team->listMember;
                MergeNewScore(*rows, newScore, won);
            }
            self->teamBoardData = rows;
            // After the merge, because the place found here must be the one in the sorted list.
            self->PinMine(rows, self->meTeamData, self->meTeamIdx);
            CheckMemberDataExits(*rows);
            self->ShowList(rows);
        },
        [self](int64_t, const std::string&) {
            if (!self || !self->Alive()) return;
            self->teamBoardData = std::make_shared<Rows>();
            self->PinMine(self->teamBoardData, self->meTeamData, self->meTeamIdx);
            self->ShowList(self->teamBoardData);
        });
}

void LeaderBoardCtrl::LoadFriend() {
    const Ref<LeaderBoardCtrl> self = this;
    const int newScore = NewScore();
    const bool won = GameplayManager::PreviousGameplayState == PREVIOUS_GAMEPLAY_STATE::WON;
    // Both outcomes end here: the failure handler passes an empty board, so loading stops and the
    // tab is drawn either way.
    const auto finish = [self](std::shared_ptr<Rows> rows) {
        if (!self || !self->Alive()) return;
        self->SetLoading(false);
        self->friendBoardData = rows;
        CheckMemberDataExits(*rows);
        self->ShowList(rows);
        self->PinMine(rows, self->meFriendData, self->meFriendIdx);
        // PinMine may give a place one past the end, so it is cut to the last row: 5 rows and a
        // place of 5 move to 4. An empty board is kept out, as its last place would be -1.
        if (self->scrollRect && !rows->empty()) {
            self->scrollRect->MoveToItem(std::min(self->meFriendIdx, static_cast<int>(rows->size()) - 1));
        }
    };
    APIHandler::SendPost(
        APIHighScoreGetFriend(GameplayManager::CurrentRestaurant, currentClass, currentLevel),
        [finish, newScore, won](const std::shared_ptr<APIResultBase>& result) {
            const auto* friends = dynamic_cast<const APIHighScoreGetFriendResult*>(result.get());
            auto rows = std::make_shared<Rows>();
            if (friends && friends->IsSucessRequest() && !friends->IsNullListMemberData()) {
                *rows = *friends->datas;
                // The chef comes from the level being played, even while a replay asks for another board.
                const auto level = Gameplay::GameplayDataManager::Instance()->GetGameplayData(
                    GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
                MergeNewScore(*rows, newScore, won, level.get());
            }
            finish(rows);
        },
        [finish](int64_t, const std::string&) { finish(std::make_shared<Rows>()); });
}

// currentBoardData is set before Reload, as the row builder reads the board through it and not
// through the argument. Places out of range and null rows make no item.
void LeaderBoardCtrl::ShowList(const std::shared_ptr<Rows>& rows) {
    if (!rows || !scrollRect) return;
    currentBoardData = rows;
    const Ref<LeaderBoardCtrl> self = this;
    const int count = static_cast<int>(rows->size());
    scrollRect->Reload(count, [self](int index) {
        if (!self || !self->currentBoardData) return;
        const Rows& board = *self->currentBoardData;
        if (index < 0 || index >= static_cast<int>(board.size()) || !board[index]) return;
        if (const auto row = self->scrollRect->NewItem<LeaderBoardItemCtrl>("leader_item")) {
            row->Init(board[index], index);
        }
    });
    initScrollView = true;
}

// The row and place are kept, so that UpdateScrollRect can fill the pinned item again without
// knowing which tab is open.
void LeaderBoardCtrl::UpdateMyRankLeaderBoard(const std::shared_ptr<MemberData>& row, int idx) {
    if (!row) return;
    meCurrentData = row;
    myRankIdx = idx;
    if (leaderBoardMeItem) leaderBoardMeItem->Init(row, idx);
}

void LeaderBoardCtrl::UpdateScrollRect() {
    if (initScrollView && scrollRect) scrollRect->RefreshShownItems();
    if (meCurrentData && leaderBoardMeItem) leaderBoardMeItem->Init(meCurrentData, myRankIdx);
}

void LeaderBoardCtrl::CheckMemberDataExits(const Rows& rows) {
    std::vector<int> missing;
    const auto& cache = SocialManager::dictMemberDatas();
    for (const auto& row : rows) {
        if (row && !cache.contains(row->id)) missing.push_back(row->id);
    }
    if (!missing.empty()) SocialManager::GetMemberDataList(missing);
}

void LeaderBoardCtrl::OnClickBtnInvite() {
    LeaderBoardButtons::Invite(btnInvite);
}

void LeaderBoardCtrl::OnClickBtnConnectFB() {
    LeaderBoardButtons::ConnectFacebook();
}

void LeaderBoardCtrl::OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    if (!LeaderBoardButtons::LoadsAgainAfter(result, loginCloud)) return;
    // While IsChooseData is set the boards are left alone; OnAfterChooseData loads them again.
    if (APIServerManager::Instance() && APIServerManager::Instance()->IsChooseData) return;
    // The kept boards go first, otherwise OpenTab would draw them again instead of loading.
    ResetData();
    OpenTab(currentTab);
}

void LeaderBoardCtrl::OnAfterChooseData() {
    ResetData();
    OpenTab(currentTab);
}
