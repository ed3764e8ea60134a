/*
 * Builds and shows the friends' board of one level. Init stores the level in static fields and
 * picks a state: the connect message when the login is not Facebook, a board with the chef alone
 * when there is no internet, otherwise Load. The reply goes through BuildBoard into the static
 * memberDatas, which both the scroll list and the pinned row read. Login and data-choice events
 * run Init again with the stored level, while arriving member data only redraws what is there.
 */
#include "social/leaderboards/level_leader_board_ctrl.h"

#include <algorithm>

#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/invites/invite_manager.h"
#include "social/leaderboards/high_score_requests.h"
#include "social/leaderboards/leader_board_buttons.h"
#include "social/leaderboards/level_leader_board_item.h"
#include "social/teams/social_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(LevelLeaderBoardCtrl, loadIndicator, connectFBMsg, noInternetMsg, inviteFBMsg, btnConnectFB, btnInvite,
                 leaderBoardMe, scrollView);

namespace {

constexpr int kFacebookLogin = 1;

}  // namespace

// Turns the goal into coins so that it can be ranked among the friends' scores. A like or dish
// goal uses the row's own ratio: a winScore of 20 at a ratio of 30 gives 600. A coin goal is taken
// as it is, and the remaining kinds use the fixed 50, so 12 also gives 600.
std::shared_ptr<MemberData> LevelLeaderBoardCtrl::GetChefData(const Gameplay::GameplayDataRow& row) {
    auto chef = std::make_shared<MemberData>();
    chef->id = -1;
    if (GameUtils::IsLevelLike(row.isFinish) || GameUtils::IsLevelDish(row.isFinish)) {
        chef->score = row.winScore * row.convertCoinRatio;
    } else if (GameUtils::IsLevelCoin(row.isFinish)) {
        chef->score = row.winScore;
    } else {
        chef->score = row.winScore * 50;
    }
    return chef;
}

// Changes the list in place. Friends at 900 and 300, a chef at 600 and no row for the player give
// the order 900, 600, 300, -1.
void LevelLeaderBoardCtrl::BuildBoard(Rows& rows, const Gameplay::GameplayDataRow& row) {
    const int me = DataLoginUtils::SyncUserId();
    if (std::none_of(rows.begin(), rows.end(), [me](const auto& r) { return r && r->id == me; })) {
        auto placeholder = std::make_shared<MemberData>();
        placeholder->id = me;
        placeholder->score = -1;
        rows.push_back(std::move(placeholder));
    }
    rows.push_back(GetChefData(row));
    // A null row counts as 0 and so lands above the placeholder's -1. The chef was added last and
    // the sort is stable, so a friend with exactly the chef's score ranks above the chef.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return (a ? a->score : 0) > (b ? b->score : 0); });
}

// Makes a new list rather than clearing the old one, so whoever still holds the old pointer keeps
// its rows. The restaurant and the gameplay row keep their values until the next Init.
void LevelLeaderBoardCtrl::Reset() {
    crrLevelId = GameplayManager::CurrentLevel;
    crrLevelStage = GameplayManager::CurrentClass;
    memberDatas = std::make_shared<Rows>();
}

void LevelLeaderBoardCtrl::Start() {
    btnInvite->SetActive(InviteManager::IsEnable());
    btnInvite->onClick.Add(this, &LevelLeaderBoardCtrl::OnClickBtnInvite);
    btnConnectFB->onClick.Add(this, &LevelLeaderBoardCtrl::OnClickBtnConnect);
    // Names and avatars may arrive after the rows are shown; this redraw replaces the placeholders
    // of those rows.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { UpdateScrollView(); });
    EventManager::onAfterLoginEvent.Add(this, &LevelLeaderBoardCtrl::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(this, &LevelLeaderBoardCtrl::OnAfterChooseData);
}

void LevelLeaderBoardCtrl::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD);
}

void LevelLeaderBoardCtrl::Init(int levelId, int lvlStage, const Gameplay::GameplayDataRow& gamePlayData) {
    crrLevelStage = lvlStage;
    crrLevelId = levelId;
    crrResId = GameplayManager::CurrentRestaurant;
    gameplayDataRow = gamePlayData;
    // The level is stored before this return, so that OnAfterLogin can build the right board once
    // the player has connected.
    if (DataLoginUtils::SyncLoginType() != kFacebookLogin) return ShowConnect();
    ShowListState();
    if (GameUtils::HasInternet()) return Load();
    // Offline the board holds only the chef, so the search for the player's row finds nothing and
    // the pinned row is filled with an empty entry at place -1.
    memberDatas = std::make_shared<Rows>(Rows{GetChefData(gameplayDataRow)});
    ShowList();
    UpdateLeaderBoardMe();
}

void LevelLeaderBoardCtrl::ShowConnect() {
    scrollView->SetActive(false);
    connectFBMsg->SetActive(true);
    inviteFBMsg->SetActive(false);
    noInternetMsg->SetActive(false);
}

void LevelLeaderBoardCtrl::ShowListState() {
    scrollView->SetActive(true);
    connectFBMsg->SetActive(false);
    inviteFBMsg->SetActive(false);
    noInternetMsg->SetActive(false);
    // The pinned row gives way while inviting is enabled.
    leaderBoardMe->SetActive(!InviteManager::IsEnable());
}

void LevelLeaderBoardCtrl::ShowInviteFriend() {
    scrollView->SetActive(true);
    connectFBMsg->SetActive(false);
    inviteFBMsg->SetActive(true);
    noInternetMsg->SetActive(false);
}

void LevelLeaderBoardCtrl::ShowNoInternetConnection() {
    scrollView->SetActive(false);
    connectFBMsg->SetActive(false);
    inviteFBMsg->SetActive(false);
    noInternetMsg->SetActive(true);
}

// Success and failure both end in `handle`, where a null list stands for every kind of failure.
// BuildBoard then still adds the player and the chef, so the board is not blank after a failed
// request.
void LevelLeaderBoardCtrl::Load() {
    loadIndicator->SetActive(true);
    const Ref<LevelLeaderBoardCtrl> self = this;
    const auto handle = [self](std::shared_ptr<Rows> rows) {
        // The reply may come after the panel is gone; then the shared board is left as it was too.
        if (!self || !self->connectFBMsg) return;
        self->loadIndicator->SetActive(false);
        if (!rows) rows = std::make_shared<Rows>();
        BuildBoard(*rows, gameplayDataRow);
        SocialManager::CheckMemberDataExits(rows.get());
        // Stored before the two calls below, because they read memberDatas and not `rows`.
        memberDatas = rows;
        self->UpdateLeaderBoardMe();
        self->ShowList();
        const int me = DataLoginUtils::SyncUserId();
        // Runs after ShowList, which may have scrolled to the top, so the view ends at the
        // player's row.
        for (size_t i = 0; i < rows->size(); ++i) {
            if ((*rows)[i] && (*rows)[i]->id == me) self->scrollView->MoveToItem(static_cast<int>(i));
        }
    };
    APIHandler::SendPost(
        APIHighScoreGetFriend(GameplayManager::CurrentRestaurant, crrLevelStage, crrLevelId),
        [handle](const std::shared_ptr<APIResultBase>& result) {
            const auto* friends = dynamic_cast<const APIHighScoreGetFriendResult*>(result.get());
            if (!friends || !friends->IsSucessRequest() || friends->IsNullListMemberData()) return handle(nullptr);
            // BuildBoard adds to the list and sorts it, so it works on a copy and leaves the
            // reply's own list alone.
            handle(std::make_shared<Rows>(*friends->datas));
        },
        [handle](int64_t, const std::string&) { handle(nullptr); });
}

void LevelLeaderBoardCtrl::ShowList() {
    if (!memberDatas || !scrollView) return;
    const Ref<LevelLeaderBoardCtrl> self = this;
    // The list asks for items by index later on, and the shared board may have been replaced by a
    // shorter one by then, so each request checks its index against the current board.
    scrollView->Reload(static_cast<int>(memberDatas->size()), [self](int index) {
        if (!self || !memberDatas) return;
        const Rows& rows = *memberDatas;
        if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[index]) return;
        if (const auto row = self->scrollView->NewItem<LevelLeaderBoardItem>("leader_item")) {
            row->Init(rows[index], index, -1);
        }
    });
    // The first showing keeps the list's starting position; later ones go back to the top.
    if (initScrollView) scrollView->MoveToItem(0);
    initScrollView = true;
}

// The place is the index in the sorted board, which includes the chef: a player behind one friend
// and the chef is at index 2 and shown as third.
void LevelLeaderBoardCtrl::UpdateLeaderBoardMe() {
    if (!leaderBoardMe) return;
    const int me = DataLoginUtils::SyncUserId();
    if (memberDatas) {
        for (size_t i = 0; i < memberDatas->size(); ++i) {
            if ((*memberDatas)[i] && (*memberDatas)[i]->id == me) {
                return leaderBoardMe->Init((*memberDatas)[i], static_cast<int>(i), -1);
            }
        }
    }
    auto empty = std::make_shared<MemberData>();
    empty->id = me;
    leaderBoardMe->Init(empty, -1, -1);
}

void LevelLeaderBoardCtrl::UpdateScrollView() {
    ShowList();
    UpdateLeaderBoardMe();
}

void LevelLeaderBoardCtrl::OnClickBtnInvite() {
    LeaderBoardButtons::Invite(btnInvite);
}

void LevelLeaderBoardCtrl::OnClickBtnConnect() {
    LeaderBoardButtons::ConnectFacebook();
}

void LevelLeaderBoardCtrl::OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    if (!LeaderBoardButtons::LoadsAgainAfter(result, loginCloud)) return;
    Init(crrLevelId, crrLevelStage, gameplayDataRow);
}

void LevelLeaderBoardCtrl::OnAfterChooseData() {
    Init(crrLevelId, crrLevelStage, gameplayDataRow);
}
