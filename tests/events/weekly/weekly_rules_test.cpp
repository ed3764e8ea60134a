#include "engine/render/camera.h"
#include "events/help/help_event_infor.h"
#include "events/tournament/msg_reward_infor.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "events/weekly/item_restaurant.h"
#include "events/weekly/reward_event_item.h"
#include "events/weekly/score_event_item.h"
#include "events/weekly/ui_event.h"
#include "events/weekly/ui_event_leader_board.h"
#include "events/weekly/ui_reward_event.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "level/goal/level_goal_event_controller.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/select/pos_selected.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/item_scale_simple.h"

namespace {

using Rows = std::vector<ItemRanking>;

DataItemEvent Entry(int rank, int user) {
    return {.rank = rank, .score = 1000 - rank, .user_id = user};
}

ModelRewardEvent Group(int from, int to, std::string gift = "[]") {
    return {.rank_from = from, .rank_to = to, .reward_gift = std::move(gift)};
}

void RunEvent(int secondsLeft) {
    ModelEvent event;
    event.id = 7;
    event.time_to = TimeUtils::GetStableServerTime().AddSeconds(secondsLeft).ToString("yyyy/MM/dd HH:mm:ss");
    event.rest_ids = "[1,4,6]";
    event.OnReceived();
    APIEventManager::eventModel = event;
}

}  // namespace

TEST_F(GameTest, AWeeklyEventEndsOnTheSecondAndDropsItsDeviceKeys) {
    // The end is written in whole seconds: from a moment within a second, two seconds on leaves one whole second.
    RunEvent(2);
    EXPECT_EQ(APIEventManager::GetTimeRemainingEvent(), 1);
    Prefs::SetInt(APIEventManager::KEY_COUNT_SESSION, 5);
    Prefs::SetString("last_time_event_7", "2024/06/12 10:00:00");
    RunEvent(0);
    EXPECT_EQ(APIEventManager::GetTimeRemainingEvent(), 0);
    EXPECT_EQ(Prefs::GetInt(APIEventManager::KEY_COUNT_SESSION), 0);
    EXPECT_FALSE(Prefs::HasKey("last_time_event_7"));
    APIEventManager::eventModel.reset();
    DateTime end = DateTime::Now();
    EXPECT_EQ(APIEventManager::GetTimeRemainingEvent(end), 0);
    EXPECT_EQ(end.Ticks(), 0);
}

// The upgrade reminders come back on another day of the month; the day and month alone tell the day.
TEST_F(GameTest, TheUpgradeReminderComesBackOnANewDay) {
    RunEvent(3600);
    APIItemMapSupport::ListIdMap = {1, 4};
    const std::string now = DateTime::Now().ToString("yyyy/MM/dd HH:mm:ss");
    for (const auto& [stored, resets] :
         {std::pair{now, false},
          std::pair{DateTime::Now().AddYears(-1).ToString("yyyy/MM/dd HH:mm:ss"),
                    DateTime::Now().AddYears(-1).Day() != DateTime::Now().Day()},  // 29 February has none
          std::pair{DateTime::Now().AddDays(-1).ToString("yyyy/MM/dd HH:mm:ss"), true}}) {
        Prefs::SetString("last_time_event_7", stored);
        APIEventManager::SetKeyRequireUpgrade(4);
        APIEventManager::CheckLastTimeEvent();
        EXPECT_EQ(APIEventManager::GetKeyRequireUpgrade(4), resets ? 0 : 1) << stored;
    }
}

// The board's list takes the room down to the pinned own row, and all of it while the player has no rank there.
TEST_F(GameTest, TheBoardsListFillsWhatTheOwnRowLeaves) {
    RunEvent(7200);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    const auto list = [&] { return Camera::ScreenRect(board->scrollLeaderBoard->node()); };
    board->inforMe->SetActive(true);
    RunFor(1);
    const Rect own = Camera::ScreenRect(board->inforMe->node());
    const Rect above = list();
    EXPECT_GE(above.min.y, own.max.y) << "the list ends above the own row";
    EXPECT_LT(above.min.y - own.max.y, 30);

    board->inforMe->SetActive(false);
    RunFrames(2);
    EXPECT_NEAR(list().min.y, own.min.y, 30) << "the list reaches down to where the row was";
    EXPECT_NEAR(list().max.y, above.max.y, 0.01);
}

// A board without rows hides its list and shows the no-scores panel, whether the event runs or has ended.
TEST_F(GameTest, ABoardWithoutRowsShowsTheNoScoresPanel) {
    for (const int secondsLeft : {7200, 0}) {
        SCOPED_TRACE(Format("{} s left", secondsLeft));
        RunEvent(secondsLeft);
        const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
        ASSERT_TRUE(board);
        board->ShowTabWithIndex(PosSelected(0, 0));
        RunFor(1);
        EXPECT_TRUE(Shows("noScoreRoot"));
        EXPECT_FALSE(board->scrollLeaderBoard->IsActiveSelf());
        EXPECT_EQ(TextOf("noScoreRoot/txtNoScore"), "No scores yet. Be the first!");
        board->OnClickBtnClose();
        RunFor(1);
    }
}

// A row scrolled into another place keeps nothing of the one it showed: a group's title only on the group's first
// row, and a reward button only where the rank has a reward.
TEST_F(GameTest, ARecycledRowShowsOnlyWhatItsOwnRankHas) {
    RunEvent(7200);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    RunFor(1);
    const Ref<ScoreEventItem> row =
        Templates::Instantiate("Prefabs/UI/Event/ScoreEventRow", &board->node())->GetComponent<ScoreEventItem>();
    const auto title = [&] { return row->txtGroupName->IsActiveInTree() ? row->txtGroupName->GetText() : ""; };
    const std::string gift = R"([{"type":1,"quantity":5}])";
    row->InitData2(
        {.rank = 4, .score = 90, .isFirst = 1, .groupId = 3, .rank_from = 4, .rank_to = 20, .reward_gift = gift},
        false);
    EXPECT_EQ(title(), "4-20");
    EXPECT_TRUE(row->btnMe->IsActiveSelf());
    row->InitData2({.rank = 18, .score = 20, .groupId = 3, .rank_from = 4, .rank_to = 20, .reward_gift = gift}, false);
    EXPECT_EQ(title(), "");
    row->InitData2({.rank = 30, .score = 10, .groupId = 4, .rank_from = 21, .rank_to = 99999, .reward_gift = "[]"},
                   false);
    EXPECT_FALSE(row->btnMe->IsActiveSelf());
}

TEST(WeeklyRewards, TextsOfRewardsAndRanks) {
    EXPECT_TRUE(RewardEventItem::ParseListReward("[]").empty());
    EXPECT_TRUE(RewardEventItem::ParseListReward("not json").empty());
    EXPECT_TRUE(RewardEventItem::ParseListReward(R"({"type":1})").empty());
    const auto rewards = RewardEventItem::ParseListReward(R"([{"type":1,"quantity":500},{"type":8,"quantity":7200}])");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].quantity, 7200);
    EXPECT_EQ(RewardEventItem::RankText(1, 1), "1");
    EXPECT_EQ(RewardEventItem::RankText(4, 10), "4 - 10");
    EXPECT_EQ(RewardEventItem::RankText(51, 99999), "51 - <size= 20>∞</size>");
    for (const auto& [gift, none] : {std::pair{"", true}, {"[]", true}, {"[ ]", false}, {R"([{"type":1}])", false}}) {
        EXPECT_EQ(ModelRewardEvent{.reward_gift = gift}.NoRewardGift(), none) << gift;
    }
}

// Rows follow the server's order; a group closes with a footer at its end or at the page's last entry, and an entry
// in no group shows nothing.
TEST(WeeklyBoards, EntriesFallIntoTheirRewardGroups) {
    const std::vector<ModelRewardEvent> groups = {Group(1, 1, R"([{"type":1,"quantity":5}])"), Group(2, 3)};
    const Rows rows = UIEventLeaderBoard::CreateListItemRanking({Entry(1, 10), Entry(2, 11), Entry(9, 12)}, groups);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].userId, 10);
    EXPECT_EQ(rows[0].isFirst, 1);
    EXPECT_EQ(rows[0].isLast, 1);
    EXPECT_EQ(rows[2].rank_from, 2) << "a group's first row carries the range it is labelled with";
    EXPECT_EQ(rows[2].rank_to, 3);
    EXPECT_EQ(rows[1].is_padding_item, 1);
    EXPECT_EQ(rows[1].groupId, 1);
    EXPECT_EQ(rows[2].userId, 11);
    EXPECT_EQ(rows[2].groupId, 2);
    EXPECT_EQ(rows[2].isLast, 0) << "rank 2 does not end 2-3, and rank 9 is in no group";
    const Rows page = UIEventLeaderBoard::CreateListItemRanking({Entry(1, 10), Entry(2, 11)}, groups);
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(page[3].is_padding_item, 1) << "the page's last entry closes its group";
    EXPECT_EQ(page[3].rank_to, 3);
    EXPECT_TRUE(UIEventLeaderBoard::CreateListItemRanking({Entry(9, 1)}, groups).empty());
    EXPECT_TRUE(UIEventLeaderBoard::CreateListItemRanking({Entry(1, 1)}, {}).empty());
}

// A group's name stands in the strip at the top of its first row, clear of the row's panel and of the medal on it.
TEST_F(GameTest, AGroupsNameStandsAboveItsFirstRowsPanelAndMedal) {
    RunEvent(7200);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    RunFor(1);
    const Ref<ScoreEventItem> row =
        Templates::Instantiate("Prefabs/UI/Event/ScoreEventRow", &board->node())->GetComponent<ScoreEventItem>();
    row->InitData2({.rank = 1, .score = 90, .isFirst = 1, .groupId = 1, .rank_from = 1, .rank_to = 3}, false);
    Layout::Rebuild(row->node());
    ASSERT_TRUE(row->txtGroupName->IsActiveInTree() && row->imgMedal->IsActiveInTree());
    const Text& title = *row->txtGroupName;
    const Rect letters = (Camera::View() * title.node().WorldTransform()).Bounds(title.TextBounds());
    const Rect own = Camera::ScreenRect(row->node());
    EXPECT_TRUE(own.Contains(letters.min) && own.Contains(letters.max)) << "the name leaves its row";
    for (const Node* under : {&row->bgNormal->node(), &row->imgMedal->node()}) {
        EXPECT_TRUE(Camera::ScreenRect(*under).Intersection(letters).IsEmpty()) << "the name lies on " << under->Name();
    }
    // Recycled for a later row of the group, it loses the strip.
    const float firstHeight = row->node().Size().y;
    row->InitData2({.rank = 2, .score = 80, .groupId = 1, .rank_from = 1, .rank_to = 3}, false);
    EXPECT_LT(row->node().Size().y, firstHeight);
}

// A reward row reused for an all-boosters tier without gems shows no gem count, not the tier's before.
TEST_F(GameTest, AReusedRewardRowKeepsNoGemsOfTheTierBefore) {
    RunEvent(7200);
    ModelRewardEvent withGems = Group(1, 1, R"([{"type":1,"quantity":500},{"type":8,"quantity":7200}])");
    withGems.has_all_boost = 2;
    ModelRewardEvent withoutGems = Group(2, 3, R"([{"type":8,"quantity":3600}])");
    withoutGems.has_all_boost = 1;
    APIEventManager::listEventReward = std::vector{withGems, withoutGems};
    const auto list = PopupManager::Open<UIRewardEvent>(UIConstants::UIRewardEvent);
    ASSERT_TRUE(list);
    RunFor(1);
    const Ref<RewardEventItem> row =
        Templates::Instantiate("Prefabs/UI/Event/RewardEventItem", &list->node())->GetComponent<RewardEventItem>();
    row->InitUiData(0);
    ASSERT_TRUE(row->txtGemAll->IsActiveInTree());
    EXPECT_EQ(row->txtGemAll->GetText(), "500");
    row->InitUiData(1);
    EXPECT_EQ(row->txtRank->GetText(), "2 - 3");
    EXPECT_TRUE(row->objHeartInfinity->IsActiveInTree());
    EXPECT_FALSE(row->txtGemAll->IsActiveInTree()) << "another tier's gems stand beside no gem";
}

// Every number on the event's cards, boards and goal window is grouped as the player's language writes it: a comma in
// English, a no-break space in French; and the countdown of an event that is over reads in that language too.
TEST_F(GameTest, TheEventsScoresAreGroupedInThePlayersLanguage) {
    const auto grouped = [](int value, const std::string& separator) {
        std::string text = std::to_string(value);
        for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, separator);
        return text;
    };
    for (const auto& [language, separator] : {std::pair{"English", ","}, std::pair{"French", "\u00A0"}}) {
        SCOPED_TRACE(language);
        Terms::SetLanguage(language);
        RunEvent(7200);
        Node& window = drive::Open("Prefabs/UI/Event/UIEvent");
        RunFor(1);
        // The screen shows what the event's server holds, whatever was there before.
        const auto& best = APIEventManager::eventModel->best_player.at(0);
        const auto mine = APIEventManager::dicScoreMe.find("1");
        ASSERT_TRUE(best && mine != APIEventManager::dicScoreMe.end());
        ASSERT_GE(best->score, 1000);
        const Ref<ItemRestaurant> card = window.FindDeep("card0")->GetComponent<ItemRestaurant>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->txtHighScorePlayer->GetText(), grouped(best->score, separator));
        EXPECT_EQ(card->txtMeTotalScore->GetText(), grouped(mine->second.best_score, separator));
        EXPECT_EQ(card->txtTotalScore->GetText(), grouped(mine->second.total_score, separator));
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            Shot(Format("{}/weekly_numbers_{}.png", folder, language));

        // The goal window's best score too.
        EventControler::currentRestPlay = 1;
        const int bestScore = APIEventManager::GetBestScore(1);
        ASSERT_GE(bestScore, 1000);
        const auto goal = PopupManager::Open<LevelGoalEventController>(UIConstants::UILevelGoalEvent);
        ASSERT_TRUE(goal);
        RunFor(1);
        EXPECT_EQ(goal->txtGoal->GetText(), grouped(bestScore, separator));
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UILevelGoalEvent);
        RunFrames(2);

        // Once the event is over its countdown says so in the player's words.
        RunEvent(1);
        RunFor(2.5f);
        EXPECT_EQ(window.GetComponent<UIEvent>()->txtTimeRemaining->GetText(),
                  std::string(language) == "French" ? "0 jour" : "0 Day");
        if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/weekly_over_{}.png", folder, language));
        Destroy(window);
        RunFrames(2);

        const auto leaders = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
        ASSERT_TRUE(leaders);
        RunFor(1);
        const Ref<ScoreEventItem> row =
            Templates::Instantiate("Prefabs/UI/Event/ScoreEventRow", &leaders->node())->GetComponent<ScoreEventItem>();
        row->InitData2({.rank = 1204, .score = 1234567, .groupId = 1, .rank_from = 1, .rank_to = 99999}, false);
        EXPECT_EQ(row->txtScore->GetText(), grouped(1234567, separator));
        EXPECT_EQ(row->txtRank->GetText(), "1204") << "a rank is written plain";
        leaders->OnClickBtnClose();
        RunFor(1);
    }
    Terms::SetLanguage("English");
}

// The help's items pop in half a second apart, and its close button answers once the last has begun to show.
TEST_F(GameTest, TheHelpClosesOnceItsLastItemShows) {
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    Node* panel = Templates::Instantiate("Prefabs/UI/Event/HelpWeekly", &board->node());
    const Ref<HelpEventInfor> help = panel->GetComponent<HelpEventInfor>();
    ASSERT_TRUE(help);
    ASSERT_EQ(help->listObjShow.size(), 4u);
    bool hidden = false;
    help->hideCallBack = [&hidden] { hidden = true; };
    panel->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(help->listObjShow[1]->IsActiveSelf()) << "the second item waits for its turn";
    RunFor(1.35f);
    EXPECT_TRUE(help->listObjShow[2]->IsActiveSelf());
    EXPECT_FALSE(help->listObjShow[3]->IsActiveSelf());
    Tap(help->btnClose->node());
    EXPECT_FALSE(hidden) << "closed before its last item";
    RunFor(0.3f);
    EXPECT_TRUE(help->listObjShow[3]->IsActiveSelf());
    Tap(help->btnClose->node());
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(panel->IsActiveSelf());
}

// A press anywhere on the boards' window hides the reward bubble and the invite panel, not only one on the list.
TEST_F(GameTest, APressAnywhereOnTheBoardsHidesTheRewardBubble) {
    RunEvent(7200);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    RunFor(1);
    board->msgReward->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(Shows("msgReward"));
    Tap("ribbon");
    RunFrames(2);
    EXPECT_FALSE(Shows("msgReward"));
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEventLeaderBoard));
}

// The pinned own row shows its reward button and the gift box of its group wherever its rank has a reward, so that the
// refill after the caches report keeps them.
TEST_F(GameTest, TheOwnRowKeepsItsRewardButtonThroughARefill) {
    RunEvent(7200);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    RunFor(1);
    const Ref<ScoreEventItem> own = board->inforMe;
    ASSERT_TRUE(own->isItemMe);
    const ItemRanking row{
        .rank = 4, .score = 90, .userId = -1, .groupId = 2, .reward_gift = R"([{"type":1,"quantity":5}])"};
    for (int fill = 0; fill < 2; ++fill) {
        own->InitData2(row, false);
        EXPECT_TRUE(own->btnMe->IsActiveSelf()) << "fill " << fill;
        EXPECT_TRUE(own->lstGiftBox[1]->IsActiveSelf());
        EXPECT_FALSE(own->lstGiftBox[0]->IsActiveSelf());
    }
    own->InitData2({.rank = 4, .score = 0, .userId = -1, .groupId = 2, .reward_gift = row.reward_gift}, false);
    EXPECT_FALSE(own->btnMe->IsActiveSelf()) << "no score, no reward";
    own->InitData2(row, true);
    EXPECT_FALSE(own->btnMe->IsActiveSelf()) << "a player without a team is asked to join one";
}

// The own row, pinned outside the list, starts with no medal, picture, name or score; one filled before it first runs
// keeps its rank.
TEST_F(GameTest, ThePinnedOwnRowStartsBlank) {
    RunEvent(7200);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    RunFor(1);
    const auto pinned = [&] {
        const Ref<ScoreEventItem> row =
            Templates::Instantiate("Prefabs/UI/Event/ScoreEventRow", &board->node())->GetComponent<ScoreEventItem>();
        row->isItemMe = true;
        return row;
    };
    const Ref<ScoreEventItem> blank = pinned();
    RunFrames(2);
    EXPECT_FALSE(blank->imgMedal->IsActiveSelf());
    EXPECT_FALSE(blank->objAvartar->IsActiveSelf());
    EXPECT_EQ(blank->txtScore->GetText(), "");

    const Ref<ScoreEventItem> filled = pinned();
    filled->InitData2({.rank = 2, .score = 1500, .userId = -1}, false);
    RunFrames(2);
    EXPECT_TRUE(filled->imgMedal->IsActiveSelf());
    EXPECT_TRUE(filled->objAvartar->IsActiveSelf());
    EXPECT_FALSE(filled->txtScore->GetText().empty());
}
