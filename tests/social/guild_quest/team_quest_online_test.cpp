#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_utils.h"
#include "devserver/store/store.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "foundation/time/time_utils.h"
#include "server/api/api_handler.h"
#include "server/online_test.h"
#include "social/guild_quest/guild_quest_controller.h"
#include "social/guild_quest/guild_quest_fx.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_popup_logic.h"
#include "social/guild_quest/guild_quest_requests.h"
#include "social/guild_quest/guild_quest_scroll.h"
#include "social/guild_quest/guild_quest_tracking.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "social/teams/team_requests.h"
#include "social/teams/tut_social_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

constexpr const char* kAddScore = "/apix/team_quest_add_multi_v2";
constexpr const char* kClaim = "/apix/team_quest_claim_reward_event";

class TeamQuestOnline : public OnlineTest {
protected:
    TeamQuestOnline() {
        LogIn();
        GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
    }

    void FoundTeam(const std::string& name = "Copper Pots") {
        APIHandler::SendPost(APICreateTeam(name, TEAM_TYPE::OPEN, "We cook.", 1, 0));
        RunFor(1);
        SocialManager::Instance()->LoadTeamDatas(nullptr, true);
        RunFor(1);
        ASSERT_TRUE(SocialManager::Instance()->IsJoinTeam());
    }

    void Fetch() {
        GuildQuestManager::FetchListCurrentGuildQuest();
        RunFor(1);
        ASSERT_TRUE(GuildQuestManager::currentGuildQuest);
    }

    // Reports a won level's amount of the kind that the running quest counts.
    void Play(int amount) {
        switch (GuildQuestManager::currentGuildQuest->count_by) {
            case GuildQuestType::Customers_Served:
                return GuildQuestTracking::TrackCustomersServed(amount);
            case GuildQuestType::Dish_Served:
                return GuildQuestTracking::TrackDishServed(amount);
            case GuildQuestType::Star_Won:
                return GuildQuestTracking::TrackStarWon(amount);
            case GuildQuestType::Coin_Earned:
                return GuildQuestTracking::TrackCoinEarned(amount);
            case GuildQuestType::Daily_Quest:
                return GuildQuestTracking::TrackDailyQuestCompleted();
            case GuildQuestType::Tips_Earned:
                return GuildQuestTracking::TrackTipEarned(amount);
            case GuildQuestType::Win_Level_Without_Trash:
                return GuildQuestTracking::TrackWinLevelWithoutTrash(amount);
            case GuildQuestType::Win_Level_Without_Burning:
                return GuildQuestTracking::TrackWinLevelWithoutBurning(amount);
            case GuildQuestType::Win_Level_Without_Cus_Left:
                return GuildQuestTracking::TrackWinLevelWithoutCusLeft(amount);
            default:
                GuildQuestManager::guildQuestScore.drinkServed = amount;
                return GuildQuestManager::SendScore(GuildQuestType::Drink_Served);
        }
    }

    // The team scores in the running quest, which then ends; the quest's id, or 0.
    int ScoreAndEndTheQuest() {
        FoundTeam();
        Fetch();
        Play(GuildQuestManager::currentGuildQuest->count_by == GuildQuestType::Daily_Quest ? 1 : 9);
        RunFor(1);
        const int questId = GuildQuestManager::currentGuildQuest->id;
        const DateTime end =
            *DateTime::TryParseExact(GuildQuestManager::currentGuildQuest->time_to, "yyyy/MM/dd HH:mm:ss");
        Clock::JumpWallClock((end - DateTime::UtcNow()).TotalSeconds() + 3600);
        // As the game reads the server's time at each login.
        TimeUtils::SyncServerTime(DateTime::UtcNow());
        GuildQuestManager::ResetDictLeaderBoardData();
        GuildQuestManager::ResetDictMyRankingData();
        GuildQuestManager::FetchListCurrentGuildQuest();
        RunFor(1);
        GuildQuestManager::currentGuildQuest = GuildQuestManager::FindQuest(questId);
        if (!GuildQuestManager::currentGuildQuest || GuildQuestManager::currentGuildQuest->status != 2) return 0;
        return questId;
    }

    // `lostSendWasTheGrant`: the server took the first send; else another device of the account claimed first.
    void ClaimAgainAfterALostAnswer(bool lostSendWasTheGrant) {
        const int questId = ScoreAndEndTheQuest();
        ASSERT_GT(questId, 0);
        GuildQuestManager::NoteClaim(questId, {GameRewardItem{REWARD_TYPE::GEM, 30}});
        const std::string lost = GuildQuestManager::ClaimId(questId);
        ASSERT_FALSE(lost.empty());
        bool taken = false;
        APIHandler::SendPost(
            APITeamQuestClaimEvent(questId, lostSendWasTheGrant ? lost : "other-device"),
            [&taken](const std::shared_ptr<APIResultBase>& reply) { taken = reply && reply->IsSucessRequest(); });
        ASSERT_TRUE(RunUntil([&] { return taken; }));
        const int gems = DataManager::GetDataCurrency()->Gems();
        // This device's list of due quests was fetched before the grant, so the tab claims again.
        GuildQuestManager::listEventIdsReward = std::vector<int>{questId};
        UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
        RunFor(3);
        const auto claims = RequestsTo("/apix/team_quest_claim_reward_event");
        ASSERT_EQ(claims.size(), 2u);
        EXPECT_NE(claims.back().Field("claim_id"), lost);
        EXPECT_FALSE(claims.back().Field("claim_id").empty());
        if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
        for (int fetch = 0; fetch < 2; ++fetch) {
            GuildQuestManager::GetRewardEvents({}, true);
            RunFor(2);
        }
        EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + (lostSendWasTheGrant ? 30 : 0));
        EXPECT_EQ(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY), "{}");
    }

    // The tab's claim goes, and nothing of it comes back: `fault` Cut when the server granted it, Fail when it never
    // arrived. Then the account's other device claims when `otherDevice`, and a week on this device fetches its due
    // quests twice, when the quest has left the list and the list names no grant of it. The gems paid here.
    int LoseTheClaimAndComeBackAWeekOn(devserver::Fault fault, bool otherDevice) {
        const int questId = ScoreAndEndTheQuest();
        if (questId <= 0) {
            ADD_FAILURE() << "no ended quest";
            return -1;
        }
        server.Inject(kClaim, fault);
        const int gems = DataManager::GetDataCurrency()->Gems();
        UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
        RunFor(3);
        EXPECT_FALSE(RequestsTo(kClaim).empty());
        EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems) << "nothing heard, nothing paid yet";
        if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
        RunFor(1);
        server.ClearFaults();
        EXPECT_NE(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY), "{}");
        if (otherDevice) {
            APIHandler::SendPost(APITeamQuestClaimEvent(questId, "other-device"));
            RunFor(1);
        }
        Clock::JumpWallClock(7 * 24 * 3600.0);
        TimeUtils::SyncServerTime(DateTime::UtcNow());
        for (int start = 0; start < 2; ++start) {
            GuildQuestManager::GetRewardEvents({}, true);
            RunFor(2);
            EXPECT_FALSE(Contains(GuildQuestManager::listEventIdsReward.value_or(std::vector<int>{}), questId));
        }
        EXPECT_EQ(RequestsTo("/apix/team_quest_get_claims").size(), 1u) << "asked about by its own sends, once";
        EXPECT_EQ(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY), "{}") << "settled";
        return DataManager::GetDataCurrency()->Gems() - gems;
    }

    int TeamScore() {
        int score = -1;
        GuildQuestManager::ForceGetTeamQuestMe(
            GuildQuestManager::currentGuildQuest->id,
            [&score](const auto& row, const std::string&) { score = row ? row->score : -1; });
        RunFor(1);
        return score;
    }

    static std::vector<GuildQuestSendScoreModel> Kept() { return GuildQuestManager::ReadScoreStore(); }
};

}  // namespace

TEST_F(TeamQuestOnline, AWonLevelPostsTheRunningQuestsPointsAndAFailedPostIsSentOnceWhenTheServerReturns) {
    FoundTeam();
    Fetch();
    const int kind = static_cast<int>(GuildQuestManager::currentGuildQuest->count_by);
    Play(kind == 5 ? 1 : 7);
    RunFor(1);
    const int first = kind == 5 ? 1 : 7;
    EXPECT_EQ(TeamScore(), first);

    // The server is down: the points are kept, enciphered, and tried every five seconds.
    server.Inject(kAddScore, devserver::Fault::Fail, 2 * APIHandler::TRY_TIMES);
    Play(kind == 5 ? 1 : 5);
    RunFor(1);
    const int second = kind == 5 ? 1 : 5;
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(Kept()[0].score, second);
    EXPECT_EQ(DataUtils::GetString(GuildQuestManager::SCORE_STORE_KEY).find("event_id"), std::string::npos);
    EXPECT_EQ(TeamScore(), first);

    RunFor(12);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(TeamScore(), first + second);
    RunFor(12);
    EXPECT_EQ(TeamScore(), first + second) << "sent once";
}

TEST_F(TeamQuestOnline, PointsKeptForAnotherTeamStayApartAndAPostTheServerRefusesIsNotRetried) {
    FoundTeam();
    Fetch();
    const int quest = GuildQuestManager::currentGuildQuest->id;
    GuildQuestManager::CacheScoreSendFailed({quest, 30, 401});
    GuildQuestManager::CacheScoreSendFailed({quest, 12, 401});
    GuildQuestManager::CacheScoreSendFailed({quest, 5, 402});
    ASSERT_EQ(Kept().size(), 2u);
    EXPECT_EQ(Kept()[0].score, 42);
    EXPECT_EQ(Kept()[1].score, 5);

    // Neither team is the player's, so the server refuses them; they are dropped, not posted every five seconds.
    GuildQuestManager::DoRetrySendScore();
    RunFor(1);
    EXPECT_TRUE(Kept().empty());
    const size_t posts = RequestsTo(kAddScore).size();
    RunFor(12);
    EXPECT_EQ(RequestsTo(kAddScore).size(), posts);
}

TEST_F(TeamQuestOnline, AStoreInTheClearIsReadAndOneThatReadsInNoWayIsEmptied) {
    DataUtils::SetString(GuildQuestManager::SCORE_STORE_KEY, R"([{"event_id":9,"score":42,"team_id":401}])");
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(ParseJson<std::vector<GuildQuestSendScoreModel>>(
                  EncryptUtils::DecryptStringDefault(DataUtils::GetString(GuildQuestManager::SCORE_STORE_KEY)))
                  .at(0)
                  .score,
              42);
    DataUtils::SetString(GuildQuestManager::SCORE_STORE_KEY, "not a list");
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(DataUtils::GetString(GuildQuestManager::SCORE_STORE_KEY), "");
}

TEST_F(TeamQuestOnline, ATeamlessPlayerAsksForNoGroupAndPostsNothing) {
    Fetch();
    std::optional<std::string> error;
    GuildQuestManager::ResetDictLeaderBoardData();
    GuildQuestManager::GetCurrentLeaderBoardData(GuildQuestManager::currentGuildQuest->id,
                                                 [&error](const auto& rows, const std::string& why) {
                                                     EXPECT_FALSE(rows);
                                                     error = why;
                                                 });
    EXPECT_EQ(error, "error");
    GuildQuestManager::ForceGetCurrentGuildQuestLeaderBoard();
    Play(3);
    RunFor(1);
    EXPECT_TRUE(RequestsTo(kAddScore).empty());
    EXPECT_TRUE(RequestsTo("/apix/team_quest_get_leaderboard").empty());
}

// Replies without their data, or with data of the wrong shape, read as nothing and keep what was held.
TEST_F(TeamQuestOnline, RepliesWithoutDataLeaveTheQuestsAsTheyWere) {
    FoundTeam();
    Fetch();
    const auto held = GuildQuestManager::currentGuildQuest;
    Reply("/apix/team_quest_get_current", R"({"status":0,"msg":""})");
    Reply("/apix/team_quest_me", R"({"status":0,"msg":"","data":""})");
    Reply("/apix/team_quest_get_leaderboard", R"({"status":0,"msg":"","data":{"rows":3}})");
    Reply("/apix/team_quest_get_reward_events", R"({"status":0,"msg":""})");
    GuildQuestManager::FetchListCurrentGuildQuest();
    RunFor(1);
    EXPECT_EQ(GuildQuestManager::currentGuildQuest, held);

    GuildQuestManager::ResetDictLeaderBoardData();
    bool answered = false;
    GuildQuestManager::GetCurrentLeaderBoardData(held->id, [&](const auto& rows, const std::string&) {
        answered = true;
        EXPECT_FALSE(rows);
    });
    GuildQuestManager::ForceGetTeamQuestMe(held->id, [](const auto& row, const std::string&) { EXPECT_FALSE(row); });
    std::optional<std::vector<int>> pending;
    GuildQuestManager::GetRewardEvents([&](const std::vector<int>& ids) { pending = ids; }, true);
    RunFor(1);
    EXPECT_TRUE(answered);
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->empty());
}

// The server checks the digest as text, so it travels as 32 lower-case hex digits, one byte for each character.
TEST(TeamQuestScoreHash, IsLowerCaseHexOverOneByteForEachCharacter) {
    EXPECT_EQ(APITeamQuestAddMulti::Hash(R"([{"name":"Renée"}])", "salt"), "f151975c6ba6eeed5d7eecc07ae75d06");
}

// Past the end: the page claims the quest in the frame of the server's yes, shows the team's promotion once, and a
// second opening claims nothing.
TEST_F(TeamQuestOnline, AnEndedQuestIsClaimedOnceAndItsLeagueChangePlays) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);

    const int gems = DataManager::GetDataCurrency()->Gems();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    // Alone in its group, the team is first: 30 gems, 1500 coins and a move up from the Wooden league.
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30);
    EXPECT_EQ(RequestsTo("/apix/team_quest_claim_reward_event").size(), 1u);
    const Ref<GuildQuestController> page = GuildQuestController::Instance();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->scrollEnd->IsActiveSelf());
    EXPECT_TRUE(page->headerResult->IsActiveSelf());
    // The box only shows what is paid; the change of league follows its claim.
    EXPECT_FALSE(page->guildQuestFx->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    Settle();
    Tap("btnClaim");
    ASSERT_TRUE(RunUntil([&] { return page->guildQuestFx->IsActiveSelf(); }));
    EXPECT_TRUE(page->guildQuestFx->rankUp->IsActiveSelf());
    EXPECT_EQ(DataManager::GetDataModel().evtTeamQuest->GetInt(Format("play_rank{}", questId)), 1);

    page->guildQuestFx->OnClickBtnClose();
    if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
    RunFor(2);
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30) << "claimed once";
    EXPECT_FALSE(GuildQuestController::Instance()->guildQuestFx->IsActiveSelf());
}

// Only the server's list of due quests books a noted claim: a reply without its list says nothing of the quest.
TEST_F(TeamQuestOnline, AReplyWithoutItsListBooksNoNotedClaim) {
    FoundTeam();
    GuildQuestManager::NoteClaim(7, {GameRewardItem{.type = REWARD_TYPE::GEM, .quantity = 30}});
    Reply("/apix/team_quest_get_reward_events", R"({"status":0,"msg":""})");
    const int gems = DataManager::GetDataCurrency()->Gems();
    GuildQuestManager::GetRewardEvents({}, true);
    RunFor(1);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems);
    EXPECT_NE(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY), "{}");
}

// A won level's points reach the members' page while the team window shows it: the members' scores are asked again.
TEST_F(TeamQuestOnline, ThePointsSentRefreshTheMembersPage) {
    FoundTeam();
    Fetch();
    UIUtils::OpenSocial(SOCIAL_TAB::MY_TEAM);
    RunFor(2);
    constexpr const char* kMembers = "/apix/team_quest_get_leaderboard_member";
    const std::size_t asked = RequestsTo(kMembers).size();
    ASSERT_GT(asked, 0u) << "the page ranks its members by the quest";
    Play(1);
    RunFor(2);
    EXPECT_EQ(RequestsTo(kMembers).size(), asked + 1);
}

// The team window last showed another quest, as after the claim of an ended one: the points sent still bring back the
// row of the quest they were sent for, so that its page shows them.
TEST_F(TeamQuestOnline, ThePointsSentRefreshTheRowOfTheirOwnQuest) {
    FoundTeam();
    Fetch();
    const auto running = GuildQuestManager::currentGuildQuest;
    auto shown = std::make_shared<GuildQuestServerConfig>(*running);
    shown->id = running->id - 1;
    GuildQuestManager::currentGuildQuest = shown;
    const int points = running->count_by == GuildQuestType::Daily_Quest ? 1 : 6;
    Play(points);
    RunFor(2);
    const auto row = GuildQuestManager::dictMyRankingData.find(running->id);
    ASSERT_NE(row, GuildQuestManager::dictMyRankingData.end());
    ASSERT_TRUE(row->second);
    EXPECT_EQ(row->second->score, points);
}

// The server grants the claim and its answer never arrives, as when the game is killed before the frame of the yes is
// stored: the claim noted before it went is booked by the next list of due quests, which no longer holds the quest,
// and only once.
TEST_F(TeamQuestOnline, AClaimThatTheServerGrantedUnheardIsBookedOnceByTheNextListOfDueQuests) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    server.Inject("/apix/team_quest_claim_reward_event", devserver::Fault::Cut);
    const int gems = DataManager::GetDataCurrency()->Gems();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    ASSERT_FALSE(RequestsTo("/apix/team_quest_claim_reward_event").empty());
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems) << "nothing heard, nothing booked yet";
    if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
    server.ClearFaults();

    for (int start = 0; start < 2; ++start) {
        GuildQuestManager::GetRewardEvents({}, true);
        RunFor(2);
        EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30) << start;
    }
}

// The team window's close runs the map's chain again; a reward whose claim could not happen there (the tiers did not
// come) is offered once a visit of the map, not at every close.
TEST_F(TeamQuestOnline, AnUnclaimedRewardIsOfferedOnceAVisit) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    Reply("/apix/team_quest_get_reward_config", R"({"status":0,"msg":"","data":[]})");
    constexpr const char* kInfo = "/apix/team_quest_get_event_info";
    int went = 0;
    const auto step = [&went] {
        GuildQuestManager::listEventIdsReward = std::vector<int>{GuildQuestManager::currentGuildQuest->id};
        GuildQuestPopupLogic::CanAutoPopupRewardTeamQuest([&went] { ++went; })();
        RunFor(2);
        const bool opened = PopupManager::Instance()->IsActivePopup(UIConstants::UISocial);
        if (const Ref<SocialController> social = SocialController::Instance(); opened && social) {
            social->OnClickBtnClose();
            RunFor(1);
        }
        return opened;
    };
    EXPECT_TRUE(step());
    EXPECT_FALSE(step()) << "offered again at the close of its own window";
    EXPECT_EQ(went, 1);
    EXPECT_EQ(RequestsTo(kInfo).size(), 1u);

    GuildQuestPopupLogic::ResetOfferedRewards();
    EXPECT_TRUE(step()) << "a new visit offers it again";
    EXPECT_EQ(RequestsTo(kInfo).size(), 2u);
}

// The map's reward step opens the team window on its own page, the chat for a member whose quest has ended, and once
// it has loaded turns it to the ended quest, whose claim is paid.
TEST_F(TeamQuestOnline, TheRewardStepTurnsTheOpenedWindowToTheQuest) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    const int gems = DataManager::GetDataCurrency()->Gems();
    GuildQuestManager::listEventIdsReward = std::vector<int>{questId};
    GuildQuestPopupLogic::CanAutoPopupRewardTeamQuest([] { ADD_FAILURE() << "the chain went on"; })();
    RunFor(3);
    const Ref<SocialController> social = SocialController::Instance();
    ASSERT_TRUE(social);
    EXPECT_EQ(social->currentTab, SOCIAL_TAB::GUILD_QUEST);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30);
    const Ref<TutSocialController> tips = TutSocialController::Instance();
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->tutChat->IsActiveInTree()) << "the chat was not shown first";
}

// The quest tab's dot, on the window's header, shows while a quest runs, whichever page is open, and not once it ended.
TEST_F(TeamQuestOnline, TheQuestTabsDotShowsWhileAQuestRuns) {
    FoundTeam();
    Fetch();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::LEADERBOARD});
    RunFor(2);
    EXPECT_TRUE(Shows("btnTeamQuest/redDot"));
    SocialController::Instance()->OnClickBtnClose();
    RunFor(1);

    const DateTime end = *DateTime::TryParseExact(GuildQuestManager::currentGuildQuest->time_to, "yyyy/MM/dd HH:mm:ss");
    Clock::JumpWallClock((end - DateTime::UtcNow()).TotalSeconds() + 60);
    TimeUtils::SyncServerTime(DateTime::UtcNow());
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(2);
    EXPECT_TRUE(Shows("waitingReward"));
    EXPECT_FALSE(Shows("btnTeamQuest/redDot"));
}

// A list of due quests asked before the server's yes still names the quest: the tab, opened on it again, must not send
// a second claim whose note, refused, the next list would book as granted unheard.
TEST_F(TeamQuestOnline, AStaleListOfDueQuestsClaimsNothingMore) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    const int gems = DataManager::GetDataCurrency()->Gems();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    ASSERT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30);

    GuildQuestManager::listEventIdsReward = std::vector<int>{questId};
    GuildQuestController::Instance()->InitData(GuildQuestManager::currentGuildQuest, {questId});
    RunFor(3);
    GuildQuestManager::GetRewardEvents({}, true);
    RunFor(2);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30);
    EXPECT_EQ(RequestsTo("/apix/team_quest_claim_reward_event").size(), 1u);
}

// Another device of the account claims the ended quest first: this device's claim is refused, and the next list of
// due quests, which no longer holds the quest, books nothing here.
TEST_F(TeamQuestOnline, AClaimRefusedBecauseAnotherDeviceTookItIsNeverBooked) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    bool taken = false;
    APIHandler::SendPost(APITeamQuestClaimEvent(questId, ""), [&taken](const std::shared_ptr<APIResultBase>& reply) {
        taken = reply && reply->IsSucessRequest();
    });
    ASSERT_TRUE(RunUntil([&] { return taken; }));
    const int gems = DataManager::GetDataCurrency()->Gems();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    // This device's list of due quests was fetched before the other device's claim.
    GuildQuestManager::listEventIdsReward = std::vector<int>{questId};
    GuildQuestController::Instance()->InitData(GuildQuestManager::currentGuildQuest, {questId});
    RunFor(3);
    ASSERT_EQ(RequestsTo("/apix/team_quest_claim_reward_event").size(), 2u);
    if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
    GuildQuestManager::GetRewardEvents({}, true);
    RunFor(2);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems);
    EXPECT_EQ(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY), "{}");
}

namespace {

// This device's first claim was granted or not, but its answer was lost, and the claim goes again when the tab opens.
// The refusal names the granted send, as does the next list of due quests: this device's own pays once, another
// device's pays nothing here.
TEST_F(TeamQuestOnline, AClaimSentAgainAfterALostAnswerPaysNothingForAnotherDevicesGrant) {
    ClaimAgainAfterALostAnswer(false);
}

TEST_F(TeamQuestOnline, AClaimSentAgainAfterALostAnswerPaysTheLostSendsOwnGrantOnce) {
    ClaimAgainAfterALostAnswer(true);
}

// A week on, a noted claim is paid only for the server's word that one of its own sends was granted: the send whose
// answer was lost, whether or not the other device tried after it; never a grant of the other device's send, nor a
// claim that never reached the server, with or without another device.
TEST_F(TeamQuestOnline, AWeekOnALostClaimGrantedToThisDeviceIsPaidOnce) {
    EXPECT_EQ(LoseTheClaimAndComeBackAWeekOn(devserver::Fault::Cut, false), 30);
}

TEST_F(TeamQuestOnline, AWeekOnALostClaimGrantedBeforeTheOtherDevicesIsPaidOnce) {
    EXPECT_EQ(LoseTheClaimAndComeBackAWeekOn(devserver::Fault::Cut, true), 30);
}

TEST_F(TeamQuestOnline, AWeekOnAClaimThatNeverArrivedIsNotPaidWhenTheOtherDeviceTookTheReward) {
    EXPECT_EQ(LoseTheClaimAndComeBackAWeekOn(devserver::Fault::Fail, true), 0);
    EXPECT_EQ(
        devserver::Store(TestFolder() + "/server/server.db").database.Run("SELECT claim FROM quest_claims").size(), 1u)
        << "the other device's grant is the only one";
}

TEST_F(TeamQuestOnline, AWeekOnAClaimThatNeverArrivedOnTheOnlyDeviceIsNotPaid) {
    EXPECT_EQ(LoseTheClaimAndComeBackAWeekOn(devserver::Fault::Fail, false), 0);
    EXPECT_TRUE(devserver::Store(TestFolder() + "/server/server.db").database.Run("SELECT 1 FROM quest_claims").empty())
        << "the server granted nothing";
}

// A claim that never arrived, while the quest is still due: the list keeps its note, the tab sends it again, and the
// yes pays once; nothing needs asking.
TEST_F(TeamQuestOnline, AClaimThatNeverArrivedIsSentAgainWhileDueAndPaidOnce) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    server.Inject(kClaim, devserver::Fault::Fail);
    const int gems = DataManager::GetDataCurrency()->Gems();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
    RunFor(1);
    server.ClearFaults();
    const std::size_t lost = RequestsTo(kClaim).size();
    ASSERT_GT(lost, 0u);
    GuildQuestManager::GetRewardEvents({}, true);
    RunFor(2);
    EXPECT_NE(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY), "{}") << "still due: kept to be sent again";
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems);
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
    RunFor(3);
    ASSERT_EQ(RequestsTo(kClaim).size(), lost + 1);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30);
    if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
    for (int start = 0; start < 2; ++start) {
        GuildQuestManager::GetRewardEvents({}, true);
        RunFor(2);
    }
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 30);
    EXPECT_TRUE(RequestsTo("/apix/team_quest_get_claims").empty());
}

// The tab's claim is refused, whether or not the server names another send as the grant: the flow ends there, with
// no tip, no reward and no change of league shown.
TEST_F(TeamQuestOnline, ARefusedClaimShowsNothingAndPaysNothing) {
    const int questId = ScoreAndEndTheQuest();
    ASSERT_GT(questId, 0);
    const int gems = DataManager::GetDataCurrency()->Gems();
    for (const char* refusal : {R"({"status":1,"msg":"no reward is due for this quest","data":""})",
                                R"({"status":1,"msg":"the reward was claimed already","data":{"claim_id":"other"}})"}) {
        Reply(kClaim, refusal);
        const std::size_t sent = RequestsTo(kClaim).size();
        GuildQuestManager::listEventIdsReward = std::vector<int>{questId};
        UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
        ASSERT_TRUE(RunUntil([&] { return RequestsTo(kClaim).size() > sent; }, 5)) << refusal;
        RunFor(3);
        EXPECT_FALSE(Shows("UITips")) << refusal;
        EXPECT_FALSE(Shows("rankFxRoot")) << refusal;
        EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems) << refusal;
        if (const Ref<SocialController> social = SocialController::Instance()) social->OnClickBtnClose();
        RunFor(1);
    }
}

}  // namespace
