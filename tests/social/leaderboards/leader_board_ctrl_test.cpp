#include "social/leaderboards/leader_board_ctrl.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rewards/game_rewards.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "level/goal/level_goal_controller.h"
#include "level/play/gameplay_manager.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/leaderboards/level_leader_board_ctrl.h"
#include "social/leaderboards/level_leader_board_item.h"
#include "social/teams/member_data.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/rules/upgrade_utils.h"

namespace {

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

constexpr const char* kFriends = "/apix/highscore_level_get_friend";
constexpr const char* kLevelBoard = "Prefabs/UI/GamePlay/Results/LevelLeaderBoard";

std::vector<std::pair<int, int>> Board(const LeaderBoardCtrl& board) {
    std::vector<std::pair<int, int>> rows;
    if (board.currentBoardData) {
        for (const auto& row : *board.currentBoardData) rows.emplace_back(row->id, row->score);
    }
    return rows;
}

class LoseBoard : public OnlineTest {
protected:
    LoseBoard() {
        LogIn();
        me = DataLoginUtils::SyncUserId();
        DataLoginUtils::SetSyncLoginType(1);
        GameplayManager::CurrentLevel = 15;
        DataManager::SetRestaurantLevels(GameplayManager::CurrentRestaurant, 14);
        Gameplay::GameplayDataManager::Instance()->CheckAndLoad(GameplayManager::CurrentRestaurant);
        Gameplay::GameplayDataManager::Instance()->OnSetupLevel();
        const auto level = Gameplay::GameplayDataManager::Instance()->GetGameplayData(
            GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
        chef = LeaderBoardCtrl::GetChefData(*level)->score;
    }

    LeaderBoardCtrl& Open(PREVIOUS_GAMEPLAY_STATE ending, int coins) {
        GameplayManager::Coin = coins;
        GameplayManager::PreviousGameplayState = ending;
        PopupManager::Open(UIConstants::UIGameLose);
        RunFor(1);
        return *Find("leaderBoard").GetComponent<LeaderBoardCtrl>();
    }

    int me = 0;
    int chef = 0;
};

}  // namespace

// On the lose screen the friends board holds the chef, and the player pinned under it: a lost level adds no row for a
// player the server has no score of.
TEST_F(LoseBoard, ALostLevelShowsTheChefAndPinsThePlayer) {
    // With invitations on, the invite button takes the pinned row's place.
    GameConfigManager::Instance()->tableGlobal->enableInvite = 0;
    LeaderBoardCtrl& board = Open(PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS, 36);
    EXPECT_EQ(Board(board), (std::vector<std::pair<int, int>>{{-1, chef}}));
    ASSERT_TRUE(board.meCurrentData);
    EXPECT_EQ(board.meCurrentData->id, me);
    EXPECT_EQ(board.myRankIdx, 1);
    EXPECT_TRUE(Shows("leaderBoardMeItem"));
    EXPECT_EQ(TextOf("leader_item/txtName"), "Chef");
    ASSERT_EQ(RequestsTo(kFriends).size(), 1u);
    EXPECT_EQ(RequestsTo(kFriends)[0].Field("level"), "15");
}

TEST_F(LoseBoard, ALostLevelKeepsTheStoredScore) {
    Reply(kFriends,
          Format(R"({{"status":"0","data":[{{"id":{},"score":{}}},{{"id":77,"score":{}}}]}})", me, chef - 1, chef));
    LeaderBoardCtrl& lost = Open(PREVIOUS_GAMEPLAY_STATE::BURNT, chef + 50);
    EXPECT_EQ(Board(lost), (std::vector<std::pair<int, int>>{{77, chef}, {-1, chef}, {me, chef - 1}}));
    EXPECT_EQ(lost.myRankIdx, 2);
}

// The coins of a win that beat the stored best are shown in the row the server sent, which keeps its place among
// equals; the chef ranks below every row of its score.
TEST_F(LoseBoard, AWinsCoinsBeatingTheBestAreShown) {
    Reply(kFriends,
          Format(R"({{"status":"0","data":[{{"id":{},"score":{}}},{{"id":77,"score":{}}}]}})", me, chef - 1, chef));
    LeaderBoardCtrl& won = Open(PREVIOUS_GAMEPLAY_STATE::WON, chef);
    EXPECT_EQ(Board(won), (std::vector<std::pair<int, int>>{{me, chef}, {77, chef}, {-1, chef}}));
    EXPECT_EQ(won.myRankIdx, 0);
}

// A win by a player the server has no score of adds the player's row, which ranks below the server's rows of its
// score and above the chef.
TEST_F(LoseBoard, AWinWithNoStoredScoreRanksAboveTheChefOfItsScore) {
    Reply(kFriends, Format(R"({{"status":"0","data":[{{"id":77,"score":{}}}]}})", chef));
    LeaderBoardCtrl& won = Open(PREVIOUS_GAMEPLAY_STATE::WON, chef);
    EXPECT_EQ(Board(won), (std::vector<std::pair<int, int>>{{77, chef}, {me, chef}, {-1, chef}}));
    EXPECT_EQ(won.myRankIdx, 1);
}

// A reply without rows is an empty board, and a cloud login reloads the board without paying anything again.
TEST_F(LoseBoard, ABrokenReplyIsAnEmptyBoardAndALoginOnlyReloads) {
    Reply(kFriends, R"({"status":"0","data":{}})");
    LeaderBoardCtrl& board = Open(PREVIOUS_GAMEPLAY_STATE::BURNT, 10);
    EXPECT_TRUE(Board(board).empty());
    EXPECT_EQ(board.myRankIdx, 0);

    Reply(kFriends, R"({"status":"0","data":[{"id":77,"score":5}]})");
    const int gems = Gems();
    auto login = std::make_shared<APILoginResult>();
    login->status = "0";
    login->firstLoginCloud = 1;
    EventManager::onAfterLoginEvent.Raise(login, true);
    RunFor(1);
    EXPECT_EQ(Board(board), (std::vector<std::pair<int, int>>{{-1, chef}, {77, 5}}));
    // Only the login's own listener pays the first cloud login's gems.
    EXPECT_EQ(Gems(), gems + GameConfigManager::Instance()->tableGlobal->reward_tut_login.config.at(0).quantity);
    EXPECT_EQ(RequestsTo(kFriends).size(), 2u);
}

TEST(LevelChef, TheChefScoresTheGoalInCoins) {
    struct Case {
        int isFinish, winScore, ratio, score;
    };
    const Case cases[] = {{1, 300, 15, 300}, {33, 20, 15, 300}, {21, 20, 15, 300}, {51, 12, 15, 180}, {9, 4, 15, 200}};
    for (const Case& c : cases) {
        Gameplay::GameplayDataRow row;
        row.isFinish = c.isFinish;
        row.winScore = c.winScore;
        row.convertCoinRatio = c.ratio;
        const auto chef = LeaderBoardCtrl::GetChefData(row);
        EXPECT_EQ(chef->score, c.score) << c.isFinish;
        EXPECT_EQ(chef->id, -1);
    }
}

// The friends board of a level asks the server for that level, and a replay for the replay's level at its own tier.
TEST_F(LoseBoard, TheFriendsBoardOfALevelAsksForItsLevel) {
    Reply(kFriends, R"({"status":"0","data":[{"id":77,"score":9000}]})");
    const auto board = Templates::Instantiate(kLevelBoard)->GetComponent<LevelLeaderBoardCtrl>();
    board->Init(6, 2, {.isFinish = 1, .winScore = 300});
    RunFor(1);
    ASSERT_EQ(RequestsTo(kFriends).size(), 1u);
    EXPECT_EQ(RequestsTo(kFriends)[0].Field("level"), "6");
    EXPECT_EQ(RequestsTo(kFriends)[0].Field("tier"), "2");
    std::vector<std::pair<int, int>> rows;
    for (const auto& row : *LevelLeaderBoardCtrl::memberDatas) rows.emplace_back(row->id, row->score);
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{77, 9000}, {-1, 300}, {me, -1}}));
    EXPECT_EQ(board->leaderBoardMe->txtScore->GetText(), "N/A");

    board->Init(4, UpgradeUtils::kReplayTier, {.isFinish = 1, .winScore = 300});
    RunFor(1);
    EXPECT_EQ(RequestsTo(kFriends).back().Field("level"), "4");
    EXPECT_EQ(RequestsTo(kFriends).back().Field("tier"), "99");
}

// The window before a level shows no friends board, whatever it was given.
TEST_F(LoseBoard, TheLevelGoalWindowHoldsNoFriendsBoard) {
    const auto goal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal);
    goal->SetData({.isFinish = 1, .winScore = 300}, 6, 2, -1, nullptr);
    RunFor(1);
    EXPECT_FALSE(goal->GetComponentInChildren<LevelLeaderBoardCtrl>(true));
    EXPECT_TRUE(RequestsTo(kFriends).empty());
}

// The level's friends board: a player without a score ("N/A", -1) ranks last, below the chef; customer goals are 50
// coins a customer here.
class LevelBoards : public GameTest {};

TEST_F(LevelBoards, TheFriendsBoardOfALevelHoldsThePlayerAndTheChef) {
    DataLoginUtils::SetSyncUserId(40);
    Gameplay::GameplayDataRow customers;
    customers.isFinish = 51;
    customers.winScore = 12;
    customers.convertCoinRatio = 15;
    EXPECT_EQ(LevelLeaderBoardCtrl::GetChefData(customers)->score, 600);

    Gameplay::GameplayDataRow coins;
    coins.isFinish = 1;
    coins.winScore = 300;
    struct Case {
        std::vector<std::pair<int, int>> server, shown;
    };
    const Case cases[] = {
        {{}, {{-1, 300}, {40, -1}}},
        {{{7, 300}, {8, 100}}, {{7, 300}, {-1, 300}, {8, 100}, {40, -1}}},
        {{{40, 300}, {8, 500}}, {{8, 500}, {40, 300}, {-1, 300}}},
    };
    for (const Case& c : cases) {
        LevelLeaderBoardCtrl::Rows rows;
        for (const auto& [id, score] : c.server) {
            rows.push_back(std::make_shared<MemberData>(MemberData{.id = id, .score = score}));
        }
        LevelLeaderBoardCtrl::BuildBoard(rows, coins);
        std::vector<std::pair<int, int>> shown;
        for (const auto& row : rows) shown.emplace_back(row->id, row->score);
        EXPECT_EQ(shown, c.shown);
    }
}

// Offline, the friends board of a level still shows the chef's goal, and pins the player.
TEST_F(LevelBoards, OfflineTheFriendsBoardShowsTheChef) {
    DataLoginUtils::SetSyncUserId(40);
    DataLoginUtils::SetSyncLoginType(1);
    const auto board = Templates::Instantiate(kLevelBoard)->GetComponent<LevelLeaderBoardCtrl>();
    board->Init(6, 1, {.isFinish = 1, .winScore = 250});
    Settle();
    EXPECT_TRUE(board->scrollView->node().IsActiveSelf());
    ASSERT_EQ(LevelLeaderBoardCtrl::memberDatas->size(), 1u);
    EXPECT_EQ(LevelLeaderBoardCtrl::memberDatas->at(0)->score, 250);
    EXPECT_EQ(TextOf("leader_item/txtName"), "Chef");
    EXPECT_EQ(board->leaderBoardMe->data->id, 40);
}
