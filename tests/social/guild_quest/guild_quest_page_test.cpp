#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "social/guild_quest/guild_quest_controller.h"
#include "social/guild_quest/guild_quest_fx.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_scroll.h"
#include "social/guild_quest/guild_quest_tips.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The page, offline, with a league group the manager already holds: six teams of the given league, the player's
// third, and a tier that pays them all.
class GuildQuestPage : public GameTest {
protected:
    Ref<GuildQuestController> Open(int league, int status = 1, double hoursLeft = 20) {
        auto quest = std::make_shared<GuildQuestServerConfig>();
        quest->id = 41;
        quest->count_by = GuildQuestType::Star_Won;
        quest->status = status;
        quest->time_to =
            DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + TimeSpan::FromHours(hoursLeft));
        GuildQuestRows rows;
        for (int id = 1; id <= 6; ++id) {
            SocialManager::dictTeamDatas()[id] =
                std::make_shared<TeamData>(TeamData{.id = id, .name = Format("Team {}", id), .avatar_id = 1});
            auto row = std::make_shared<GuildQuestRankingData>();
            row->team_id = id, row->league_id = league, row->score = 700 - id * 100;
            rows.push_back(row);
        }
        auto mine = std::make_shared<TeamData>(*SocialManager::dictTeamDatas()[3]);
        mine->join_status = JOIN_TEAM_STATUS::JOINED;
        SocialManager::Instance()->m_teamData = mine;
        auto tier = std::make_shared<GuildQuestReward>();
        tier->league_id = league, tier->rank_from = 1, tier->rank_to = 6, tier->gift_id = 2;
        tier->reward_gift = R"([{"type":"GEM","quantity":10}])";
        GuildQuestManager::listGuildQuestRewards = GuildQuestRewards{tier};
        GuildQuestManager::dictRankingData[quest->id] = rows;
        GuildQuestManager::dictMyRankingData[quest->id] = rows[2]->CloneObject();
        GuildQuestManager::currentGuildQuest = quest;
        UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
        RunFor(1);
        return GuildQuestController::Instance();
    }
};

}  // namespace

TEST_F(GuildQuestPage, TheRunningBoardIsPaddedItsOwnGiftTogglesItsBubbleAndAnEmptyBoardKeepsItsPadding) {
    const Ref<GuildQuestController> page = Open(2);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->scrollCurrent->IsActiveSelf());
    EXPECT_FALSE(page->scrollEnd->IsActiveSelf());
    EXPECT_EQ(page->scrollCurrent->scrollView->ItemCount(), 6 + 2);
    EXPECT_EQ(page->txtMyTeamScore->GetText(), "400");
    ASSERT_TRUE(page->btnGift->IsActiveSelf());
    EXPECT_FALSE(page->lightLeaderBoard->IsActiveSelf());

    page->OnClickBtnMyGift();
    EXPECT_TRUE(page->msgReward->IsActiveSelf());
    page->OnClickBtnMyGift();
    EXPECT_FALSE(page->msgReward->IsActiveSelf()) << "a second tap on the same gift closes it";

    page->ResetScrollView();
    EXPECT_EQ(page->scrollCurrent->scrollView->ItemCount(), 2);
    EXPECT_EQ(page->scrollEnd->scrollView->ItemCount(), 1);
    EXPECT_EQ(page->txtMyTeamScore->GetText(), "0");
    EXPECT_FALSE(page->btnGift->IsActiveSelf());
}

TEST_F(GuildQuestPage, AnEndedQuestShowsItsResultsByLeagueAndTheRoyalLeagueIsLit) {
    const Ref<GuildQuestController> page = Open(6, 2, -3);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->scrollEnd->IsActiveSelf());
    EXPECT_TRUE(page->headerResult->IsActiveSelf());
    EXPECT_FALSE(page->headerLeague->IsActiveSelf());
    EXPECT_TRUE(page->noQuestAvailable->IsActiveSelf());
    // One header for the league, six teams, and the padding after them.
    EXPECT_EQ(page->scrollEnd->scrollView->ItemCount(), 1 + 6 + 1);
    EXPECT_TRUE(page->lightLeaderBoard->IsActiveSelf());
}

// A dropping team reads that it moves down, even one already in the lowest league, which sees the demotion effect
// into the league it stays in.
TEST_F(GuildQuestPage, TheDropEffectSaysTheTeamMovesDown) {
    const Ref<GuildQuestController> page = Open(1, 2, -3);
    ASSERT_TRUE(page);
    const struct {
        int to;
        const char* says;
    } cases[] = {{0, "Your team moves down to the Wooden League."}, {2, "Your team moves down to the Silver League."}};
    for (const auto& c : cases) {
        page->guildQuestFx->OnRankDown(c.to, {});
        EXPECT_EQ(page->guildQuestFx->txtRankDownContent->GetText(), c.says) << c.to;
    }
}

// While its results are made the page shows the board without league headers and leaves the goal as it finds it; with
// no quest at all the coming quest's picture covers the board that the last load left, which stays as it was.
TEST_F(GuildQuestPage, AWaitingQuestLeavesTheGoalAloneAndNoQuestShowsNoBoard) {
    const Ref<GuildQuestController> page = Open(2, 1, -1);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->waitingReward->IsActiveSelf());
    EXPECT_FALSE(page->countDownRoot->IsActiveSelf());
    EXPECT_TRUE(page->scrollCurrent->IsActiveSelf());
    EXPECT_EQ(page->txtContent->GetText(), "");
    EXPECT_EQ(page->imgIconGoal->sprite.FullName(), "common/guild_coin");

    page->InitData(nullptr, {});
    RunFor(1);
    if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/coming_soon.png", folder));
    EXPECT_TRUE(page->noQuestAvailable2->IsActiveSelf());
    EXPECT_FALSE(page->waitingReward->IsActiveSelf());
    EXPECT_FALSE(page->btnInfor->IsActiveSelf());
    EXPECT_TRUE(page->scrollCurrent->IsActiveSelf());
    EXPECT_FALSE(page->scrollEnd->IsActiveSelf());
    const Rect board = Camera::ScreenRect(page->scrollCurrent->node());
    const Vec2 inset{4, 4};
    const std::vector<Vec2> points = {board.min + inset,
                                      board.max - inset,
                                      {board.min.x + 4, board.max.y - 4},
                                      {board.max.x - 4, board.min.y + 4},
                                      (board.min + board.max) / 2};
    for (Graphic* top : DrawOrder::TopmostAt(points)) {
        ASSERT_TRUE(top) << "the board shows through the coming quest's picture";
        bool covered = false;
        for (Ref<Node> at = &top->node(); at && !covered; at = at->Parent()) covered = at == page->noQuestAvailable2;
        EXPECT_TRUE(covered) << top->Name();
    }
}

// An ended quest whose board leaves the team out (its row falls in no tier) must not be claimed with the row of the
// quest loaded before it.
TEST_F(GuildQuestPage, ALoadForgetsTheOwnRowOfTheQuestLoadedBefore) {
    const Ref<GuildQuestController> page = Open(2);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->myTeamRankingData);

    auto ended = std::make_shared<GuildQuestServerConfig>(*GuildQuestManager::currentGuildQuest);
    ended->id = 42, ended->status = 2;
    ended->time_to = DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() - TimeSpan::FromHours(1));
    GuildQuestRows others;
    for (int id = 11; id <= 16; ++id) {
        auto row = std::make_shared<GuildQuestRankingData>();
        row->team_id = id, row->league_id = 2, row->score = 100 * id;
        others.push_back(row);
    }
    GuildQuestManager::dictRankingData[ended->id] = others;
    GuildQuestManager::dictMyRankingData[ended->id] = nullptr;
    page->InitData(ended, {ended->id});
    RunFor(1);
    EXPECT_FALSE(page->myTeamRankingData);
    EXPECT_EQ(page->txtMyTeamScore->GetText(), "0");
    EXPECT_FALSE(page->btnGift->IsActiveSelf());
}

// A league or a gift the game has no art for draws as the lowest league and without a gift box, and nothing fails.
TEST_F(GuildQuestPage, ALeagueOrGiftWithoutArtShowsTheLowestLeagueAndNoBox) {
    const Ref<GuildQuestController> page = Open(7);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->txtLeague->GetText(), I18nManager::GetTextI18n("Event/ev_gq_group0"));
    EXPECT_EQ(page->scrollCurrent->scrollView->ItemCount(), 6 + 2);

    GuildQuestManager::listGuildQuestRewards->front()->gift_id = 9;
    page->InitData(GuildQuestManager::currentGuildQuest, {});
    RunFor(1);
    ASSERT_TRUE(page->btnGift->IsActiveSelf());
    for (const Ref<Node>& box : page->lstIconGiftBox) EXPECT_FALSE(box->IsActiveSelf());
}

TEST_F(GuildQuestPage, TheTipsGrowOneLeagueAfterAnotherAndTakeTapsOnlyOnceGrown) {
    const Ref<GuildQuestController> page = Open(1);
    ASSERT_TRUE(page);
    page->OnClickBtnInfor();
    const Ref<GuildQuestTips> tips = page->guildQuestTips;
    ASSERT_EQ(tips->listItem.size(), 7u);
    EXPECT_FALSE(tips->btnTap->IsInteractable());
    EXPECT_TRUE(tips->listItem[1]->txtYourLeague->IsActiveSelf());
    EXPECT_FALSE(tips->listItem[0]->txtYourLeague->IsActiveSelf());
    RunFor(1.3);
    EXPECT_FALSE(tips->btnTap->IsInteractable()) << "the last league is still growing";
    RunFor(0.3);
    EXPECT_TRUE(tips->btnTap->IsInteractable());
    tips->OnClickBtnTap();
    EXPECT_TRUE(tips->tut2->IsActiveSelf());
    EXPECT_FALSE(tips->btnTap->IsInteractable());
    RunFor(1);
    tips->OnClickBtnTap();
    EXPECT_FALSE(tips->IsActiveSelf());
}

// The league's effect covers the page, not the window: the window's own close button stays, and closing the window
// while the badge still drops leaves nothing behind.
TEST_F(GuildQuestPage, TheWindowsCloseStillClosesTheTeamsWindowWhileTheLeagueEffectPlays) {
    const Ref<GuildQuestController> page = Open(2, 2, -3);
    ASSERT_TRUE(page);
    GuildQuestManager::currentLeaderBoardData = GuildQuestManager::dictRankingData[41];
    page->PlayAnimRank();
    RunFor(0.2f);
    ASSERT_TRUE(Shows("rankFxRoot"));
    EXPECT_TRUE(Shows("UISocial/root/btnClose"));
    if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/league_effect.png", folder));
    Tap("UISocial/root/btnClose");
    RunFor(2);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocial));
}

TEST(GuildQuestFxNames, EachLeagueHasItsAnimationAndOthersPlayBronze) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Wooden"}, {1, "Bronze"}, {2, "Sliver"}, {3, "Gold"},    {4, "Emerald"},
        {5, "Ruby"},   {6, "Royal"},  {7, "Bronze"}, {-1, "Bronze"},
    };
    for (const auto& [league, name] : cases) EXPECT_EQ(GuildQuestFx::GetAnimName(league), name) << league;
}
