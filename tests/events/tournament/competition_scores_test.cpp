#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "engine/net/network.h"
#include "events/rivals/event_score_cache.h"
#include "events/rivals/kitchen_rival_api_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/uikr_leader_board.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/event_ct_controller.h"
#include "events/tournament/item_leader_board.h"
#include "events/tournament/scroll_leader_champion.h"
#include "events/tournament/ui_leader_board.h"
#include "foundation/time/time_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using EventCT::APIManager;
using KitchenRival::EventScoreCache;

std::string InAnHour() {
    return TimeUtils::GetStableServerTime().AddSeconds(3600).ToString("yyyy/MM/dd HH:mm:ss");
}

class CompetitionScoresTest : public OnlineTest {
protected:
    CompetitionScoresTest() {
        LogIn();
        Reply("/apix/event_ct_add_multi", R"({"status":"0","msg":"","data":""})");
        Reply("/KitchenRival/event_kr_add_multi", R"({"status":"0","msg":"","data":""})");
    }

    static std::string Stored() { return DataUtils::GetString(APIManager::scoreSendFail, "[]"); }
};

TEST_F(CompetitionScoresTest, FailedTournamentScoresAddUpPerTournament) {
    APIManager::CacheScoreFail({{5, 40}});
    EXPECT_EQ(Stored(), R"([{"event_id":5,"score":40}])");
    APIManager::CacheScoreFail({{5, 10}, {6, 3}});
    EXPECT_EQ(Stored(), R"([{"event_id":5,"score":50},{"event_id":6,"score":3}])");
    DataUtils::SetString(APIManager::scoreSendFail, "not a list");
    APIManager::CacheScoreFail({{7, 1}});
    EXPECT_EQ(Stored(), R"([{"event_id":7,"score":1}])");
}

TEST_F(CompetitionScoresTest, ARetrySendsOnlyRunningTournamentsAndKeepsWhatFailedWhileItWasAway) {
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 5, .time_to = InAnHour(), .count_by = 1}};
    APIManager::CacheScoreFail({{5, 40}, {9, 2}});
    int finished = 0;
    APIManager::RetrySendScore([&] { ++finished; });
    // Another level fails to send before the retry is answered.
    APIManager::CacheScoreFail({{5, 7}});
    RunFor(1);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(RequestsTo("/apix/event_ct_add_multi").size(), 1u);
    EXPECT_EQ(RequestsTo("/apix/event_ct_add_multi")[0].Field("list_score"), R"([{"event_id":5,"score":40}])");
    EXPECT_EQ(Stored(), R"([{"event_id":5,"score":7}])");

    // Nothing running: nothing is sent, and the store stays for later.
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{};
    APIManager::RetrySendScore([&] { ++finished; });
    RunFor(1);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(RequestsTo("/apix/event_ct_add_multi").size(), 1u);
    EXPECT_EQ(Stored(), R"([{"event_id":5,"score":7}])");
}

TEST_F(CompetitionScoresTest, ARaceCommitIsMadeWhenItFiresAndNeverCountsAScoreTwice) {
    KitchenRival::EventManager::listEventDataForRetryCommit = {{.id = 3, .time_to = InAnHour()},
                                                               {.id = 4, .time_to = "2001/01/01 00:00:00"}};
    EventScoreCache::AddToList(3, 3);
    EventScoreCache::AddToList(4, 9);
    EventScoreCache::TryCommit();
    // A score added before the commit fires goes with it.
    EventScoreCache::AddToList(3, 4);
    RunFor(4);
    EXPECT_TRUE(RequestsTo("/KitchenRival/event_kr_add_multi").empty());
    RunFor(2);
    ASSERT_EQ(RequestsTo("/KitchenRival/event_kr_add_multi").size(), 1u);
    EXPECT_EQ(RequestsTo("/KitchenRival/event_kr_add_multi")[0].Field("list_score"), R"([{"event_id":3,"score":7}])");
    RunFor(1);
    // The ended race's score is dropped with the answer.
    EXPECT_EQ(DataUtils::GetString(EventScoreCache::PLAYER_PREF_KEY), "[]");

    // The second commit of the process waits 10 s, and the server down keeps the score on the device.
    server.Inject("/KitchenRival/event_kr_add_multi", devserver::Fault::Fail, 3);
    EventScoreCache::AddToList(3, 2);
    EventScoreCache::TryCommit();
    RunFor(11);
    EXPECT_EQ(DataUtils::GetString(EventScoreCache::PLAYER_PREF_KEY), R"([{"event_id":3,"score":2}])");
    RunFor(16);
    EXPECT_EQ(DataUtils::GetString(EventScoreCache::PLAYER_PREF_KEY), "[]");
    // One, three tries of the failed one, and the one that got through.
    EXPECT_EQ(RequestsTo("/KitchenRival/event_kr_add_multi").size(), 5u);
}

TEST_F(CompetitionScoresTest, ARaceBoardTakesInThePlayerAndRanksEqualScoresByTheEarlierChange) {
    using KitchenRival::EventRankData;
    const int me = DataLoginUtils::SyncUserId();
    const auto row = [](int user, int score, int rank, std::string when) {
        auto data = std::make_shared<EventRankData>();
        data->user_id = user;
        data->score = score;
        data->rank = rank;
        data->last_time_update = std::move(when);
        return data;
    };
    const auto alone = KitchenRival::EventManager::CreateListEventRankData(KitchenRival::EVENT_TYPE::COMBO_MANIA, {},
                                                                           nullptr, std::nullopt);
    ASSERT_EQ(alone.rows.size(), 1u);
    EXPECT_EQ(alone.me->rank, 1);

    const auto joined = KitchenRival::EventManager::CreateListEventRankData(
        KitchenRival::EVENT_TYPE::COMBO_MANIA,
        {row(11, 9, 1, "2026/01/01 10:00:00"), row(12, 5, 2, "2026/01/01 09:00:00")},
        row(me, 5, 0, "2026/01/01 08:00:00"), std::nullopt);
    ASSERT_EQ(joined.rows.size(), 3u);
    EXPECT_EQ(joined.rows[1]->user_id, me);
    EXPECT_EQ(joined.me->rank, 2);
    EXPECT_EQ(joined.rows[2]->rank, 3);
}

}  // namespace

namespace {

int GemsNow() {
    return DataManager::GetDataCurrency()->Gems();
}

// The claim ids of a note's sends, oldest first.
std::vector<std::string> SentIds(const char* key, int eventId) {
    const Json note = Json::Parse(DataUtils::GetString(key, "{}"))[std::to_string(eventId)];
    std::vector<std::string> ids;
    if (note["claim_ids"].IsArray()) {
        for (const Json& id : note["claim_ids"].Items()) ids.push_back(id.AsString());
    }
    return ids;
}

// The server's answer about sends: those of `granted` that it granted.
std::string GrantedAnswer(const std::vector<std::string>& granted) {
    Json list = Json::MakeArray();
    for (const std::string& id : granted) list.Append(id);
    return Format(R"({{"status":"0","msg":"","data":{{"granted":{}}}}})", list.Write());
}

constexpr const char* kAskTournament = "/apix/event_ct_get_claims";
constexpr const char* kAskRace = "/KitchenRival/event_kr_get_claims";

// A claim whose answer never came, and that the fetch no longer lists as due nor names the grant of (the server names
// them for recent events only): still due, it is left for the board to claim; else it is asked about by its own sends,
// and booked once when the server says that one was granted, dropped when none was, and kept when the question fails.
TEST_F(CompetitionScoresTest, AClaimWhoseAnswerNeverCameIsBookedOnlyWhenTheServerSaysItsOwnSendWasGranted) {
    struct Case {
        const char* name;
        bool granted;
        bool askFails;
        int paid;
        bool kept;
    };
    for (const Case& c :
         {Case{"its own send granted", true, false, 7, false},
          Case{"none of its sends granted", false, false, 0, false}, Case{"the question fails", true, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        DataUtils::SetString(APIManager::claimNotes, "{}");
        DataUtils::SetString(KitchenRival::EventManager::CLAIM_NOTES_KEY, "{}");
        const int before = GemsNow();
        APIManager::NoteClaim(7, R"([{"type":"GEM","quantity":4,"icon":"Gem"}])", "REWARD_END_CT_REGULAR_V2");
        KitchenRival::EventManager::NoteClaim(31, GameRewards{{{REWARD_TYPE::GEM, 3}}}, 2);
        const auto answer = [&c](const std::vector<std::string>& sends) {
            return c.askFails ? std::string("not json") : GrantedAnswer(c.granted ? sends : std::vector<std::string>{});
        };
        Reply(kAskTournament, answer(SentIds(APIManager::claimNotes, 7)));
        Reply(kAskRace, answer(SentIds(KitchenRival::EventManager::CLAIM_NOTES_KEY, 31)));
        const std::size_t asked = RequestsTo(kAskTournament).size();

        APIManager::BookClaimsAnsweredElsewhere({7});
        KitchenRival::EventManager::BookClaimsAnsweredElsewhere({31});
        RunFor(1);
        EXPECT_EQ(GemsNow(), before) << "still due: the board claims it";
        EXPECT_EQ(RequestsTo(kAskTournament).size(), asked) << "nothing to ask while due";

        for (int fetch = 0; fetch < 2; ++fetch) {
            APIManager::BookClaimsAnsweredElsewhere({});
            KitchenRival::EventManager::BookClaimsAnsweredElsewhere({});
            RunFor(1);
            EXPECT_EQ(GemsNow(), before + c.paid) << "paid once";
        }
        ASSERT_FALSE(RequestsTo(kAskTournament).empty());
        EXPECT_EQ(Json::Parse(RequestsTo(kAskTournament).back().Field("claim_ids")).Items().size(), 1u);
        ASSERT_FALSE(RequestsTo(kAskRace).empty());
        EXPECT_EQ(Json::Parse(RequestsTo(kAskRace).back().Field("claim_ids")).Items().size(), 1u);
        EXPECT_EQ(DataUtils::GetString(APIManager::claimNotes, "{}") != "{}", c.kept);
        EXPECT_EQ(DataUtils::GetString(KitchenRival::EventManager::CLAIM_NOTES_KEY, "{}") != "{}", c.kept);
    }
}

}  // namespace

namespace {

// A join claim granted while its answer was lost is booked with the first record that the server shows unlocked.
TEST_F(CompetitionScoresTest, AJoinClaimWhoseAnswerNeverCameIsBookedWithTheUnlockedRecord) {
    Reply("/apix/event_ct_set_get_user_rest",
          R"({"status":"0","msg":"","data":{"rest_id":6,"event_id":7,"score":60,"unlocked":1}})");
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = InAnHour(), .count_by = 2}};
    const int before = GemsNow();
    APIManager::NoteJoinClaim(7, R"([{"type":"GEM","quantity":5,"icon":"Gem"}])");
    for (int fetch = 0; fetch < 2; ++fetch) {
        APIManager::GetUserInforByEventId(7, {}, false, true);
        RunFor(1);
    }
    EXPECT_EQ(GemsNow(), before + 5) << "paid once";
}

}  // namespace

namespace {

constexpr const char* kRefused = R"({"status":"1","msg":"the reward was claimed already","data":""})";
constexpr const char* kTakenElsewhere =
    R"({"status":"1","msg":"the reward was claimed already","data":{"claim_id":"other-device"}})";
constexpr const char* kNotDue = R"({"status":"1","msg":"no reward is due","data":""})";

// Where VELMORA_SHOTS names a folder, what the screen shows.
void KeepShot(const std::string& name) {
    if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/competition_{}.png", folder, name));
}

// Another device of the account took each reward first, so the server refuses this device's claim; the fetch that then
// no longer lists the reward as due, or shows the record unlocked, books nothing here.
TEST_F(CompetitionScoresTest, AClaimRefusedBecauseAnotherDeviceTookItIsNeverBooked) {
    Reply("/apix/event_ct_claim_reward_event", kRefused);
    Reply("/apix/event_ct_set_claim_unlock", kRefused);
    Reply("/KitchenRival/event_kr_claim_reward_event", kRefused);
    Reply("/apix/event_ct_set_get_user_rest",
          R"({"status":"0","msg":"","data":{"rest_id":6,"event_id":7,"score":60,"unlocked":1}})");
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = InAnHour(), .count_by = 2}};
    const int before = GemsNow();
    int refused = 0;
    APIManager::NoteClaim(7, R"([{"type":"GEM","quantity":4,"icon":"Gem"}])", "REWARD_END_CT_REGULAR_V2");
    APIManager::SetClaimRewardEndEvent(7, {}, {}, [&] { ++refused; });
    APIManager::NoteJoinClaim(7, R"([{"type":"GEM","quantity":5,"icon":"Gem"}])");
    APIManager::SetClaimUnlock(7, {}, [&] { ++refused; });
    KitchenRival::EventManager::NoteClaim(31, GameRewards{{{REWARD_TYPE::GEM, 3}}}, 2);
    KitchenRival::APIManager::SetClaimEvent(31, [&](bool claimed) { refused += claimed ? 0 : 1; });
    RunFor(1);
    ASSERT_EQ(refused, 3);

    APIManager::BookClaimsAnsweredElsewhere({});
    KitchenRival::EventManager::BookClaimsAnsweredElsewhere({});
    APIManager::GetUserInforByEventId(7, {}, false, true);
    RunFor(1);
    EXPECT_EQ(GemsNow(), before);
}

// The map's chain opens an ended tournament's board while its reward is listed as due. A refused claim is due no more,
// so the board that closed on the refusal does not open again; another reward still due stays listed.
TEST_F(CompetitionScoresTest, ARefusedClaimIsNoLongerDueSoTheMapDoesNotOpenItsBoardAgain) {
    Reply("/apix/event_ct_claim_reward_event", kRefused);
    APIManager::listEventReward = {7, 9};
    int refused = 0;
    APIManager::SetClaimRewardEndEvent(7, {}, {}, [&] { ++refused; });
    RunFor(1);
    ASSERT_EQ(refused, 1);
    EXPECT_EQ(APIManager::listEventReward, std::vector<int>{9});
}

// A refusal, whether or not the server names another send of the account as the grant, only tells the tournament's
// two claims that they failed: no "claimed already" is said.
TEST_F(CompetitionScoresTest, ARefusalOnlyTellsTheTournamentsClaimsThatTheyFailed) {
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = InAnHour(), .count_by = 2}};
    for (const char* answer : {kTakenElsewhere, kNotDue}) {
        SCOPED_TRACE(answer);
        Reply("/apix/event_ct_claim_reward_event", answer);
        Reply("/apix/event_ct_set_claim_unlock", answer);
        Reply("/KitchenRival/event_kr_claim_reward_event", answer);
        APIManager::NoteClaim(7, R"([{"type":"GEM","quantity":4,"icon":"Gem"}])", "REWARD_END_CT_REGULAR_V2");
        APIManager::NoteJoinClaim(7, R"([{"type":"GEM","quantity":5,"icon":"Gem"}])");
        int failed = 0;
        APIManager::SetClaimRewardEndEvent(7, {}, {}, [&] { ++failed; });
        APIManager::SetClaimUnlock(7, {}, [&] { ++failed; });
        RunFor(1);
        EXPECT_EQ(failed, 2);
    }
}

// The ended board that the map's chain opens claims its reward, which the server refuses: the board pays nothing,
// says nothing and stays open, and its close works again, so the player leaves it when they will.
TEST_F(CompetitionScoresTest, AnEndedTournamentsRefusedClaimLeavesItsBoardOpenToClose) {
    const int me = DataLoginUtils::SyncUserId();
    Reply("/apix/event_ct_set_get_user_rest",
          R"({"status":"0","msg":"","data":{"rest_id":6,"event_id":7,"score":60,"unlocked":1}})");
    Reply("/apix/event_ct_get_leaderboard",
          Format(R"({{"status":"0","msg":"","data":[{{"user_id":{},"score":60,"rank":1}}]}})", me));
    Reply("/apix/event_ct_get_reward_config",
          R"({"status":"0","msg":"","data":[{"rank_from":1,"rank_to":10,"group_rank":1,"group_is_first":1,)"
          R"("group_is_end":1,"reward_gift":"[{\"type\":\"GEM\",\"quantity\":4,\"icon\":\"Gem\"}]"}]})");
    const std::string ended = TimeUtils::GetStableServerTime().AddSeconds(-3600).ToString("yyyy/MM/dd HH:mm:ss");
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = ended, .count_by = 1}};
    const int before = GemsNow();
    for (const char* answer : {kTakenElsewhere, kNotDue}) {
        SCOPED_TRACE(answer);
        Reply("/apix/event_ct_claim_reward_event", answer);
        APIManager::listEventReward = {7};
        APIManager::currentEventId = 7;
        bool closed = false;
        const auto board = PopupManager::Open<UILeaderBoard>(UIConstants::UILeaderEventCT, {}, [&] { closed = true; });
        ASSERT_TRUE(board);
        board->isShowAnim = true;
        APIItemMapSupport::isShowingGiftBox = true;
        board->OnClickBtnLeader(7, true);
        ASSERT_TRUE(RunUntil([&] { return !board->isShowAnim; }, 5));
        RunFor(2);
        KeepShot(Format("tournament_refused_{}", answer == kNotDue ? "unnamed" : "taken"));
        EXPECT_FALSE(Shows("UITips"));
        EXPECT_FALSE(closed) << "the board closed by itself";
        EXPECT_FALSE(APIItemMapSupport::isShowingGiftBox);
        EXPECT_EQ(GemsNow(), before);
        board->OnClickBtnClose();
        ASSERT_TRUE(RunUntil([&] { return closed; }, 5));
        RunFor(1);
    }
}

// The ended race's board, which the map's chain opens, claims its reward and the server refuses: the board only lets
// touches through again and stays open with its rows, saying nothing and paying nothing. The race stays due on the
// server and comes back with the next fetch.
TEST_F(CompetitionScoresTest, AnEndedRacesRefusedClaimOnlyUnblocksItsBoard) {
    const int me = DataLoginUtils::SyncUserId();
    const std::string ended = TimeUtils::GetStableServerTime().AddSeconds(-3600).ToString("yyyy/MM/dd HH:mm:ss");
    Reply("/KitchenRival/event_kr_get_config_by_event_id",
          Format(R"({{"status":"0","msg":"","data":{{"id":31,"count_by":0,"time_to":"{}"}}}})", ended));
    Reply("/KitchenRival/event_kr_get_reward_config",
          R"({"status":"0","msg":"","data":[{"id":1,"rank_from":1,"rank_to":10,"gift_id":1,"event_type":0,)"
          R"("reward_gift":"[{\"type\":\"GEM\",\"quantity\":3,\"icon\":\"Gem\"}]"}]})");
    Reply("/KitchenRival/event_kr_get_leaderboard_me",
          Format(R"({{"status":"0","msg":"","data":{{"user_id":{},"score":9,"rank":1}}}})", me));
    Reply("/KitchenRival/event_kr_get_leaderboard",
          Format(R"({{"status":"0","msg":"","data":[{{"user_id":{},"score":9,"rank":1}}]}})", me));
    const int before = GemsNow();
    for (const char* answer : {kTakenElsewhere, kNotDue}) {
        SCOPED_TRACE(answer);
        Reply("/KitchenRival/event_kr_claim_reward_event", answer);
        const size_t sent = RequestsTo("/KitchenRival/event_kr_claim_reward_event").size();
        KitchenRival::EventManager::listRewardEvents = std::vector<int>{31};
        KitchenRival::EventManager::CanAutoPopupRewardEvents({})();
        ASSERT_TRUE(RunUntil([&] { return RequestsTo("/KitchenRival/event_kr_claim_reward_event").size() > sent; }, 5));
        RunFor(3);
        const Ref<UIKRLeaderBoard> board =
            PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIKRLeaderBoard).As<UIKRLeaderBoard>();
        ASSERT_TRUE(board && board->node().IsActiveInTree()) << "the board closed on the refusal";
        EXPECT_FALSE(board->blockTouch->IsActiveSelf()) << "touches stay blocked";
        KeepShot(answer == kNotDue ? "race_refused_unnamed" : "race_refused_taken");
        EXPECT_FALSE(Shows("UITips"));
        EXPECT_EQ(GemsNow(), before);
        board->OnClickBtnClose();
        RunFor(1);
    }
}

// This device sent the claim before and never heard back, so the note it left may be that claim's grant: a refusal of
// the claim sent again leaves it, and the fetch that no longer lists the reward as due books it, once.
TEST_F(CompetitionScoresTest, ARefusalOfAClaimSentAgainLeavesTheUnansweredOnesNote) {
    Reply("/apix/event_ct_claim_reward_event", kRefused);
    Reply("/KitchenRival/event_kr_claim_reward_event", kRefused);
    const int before = GemsNow();
    for (int sent = 0; sent < 2; ++sent) {
        APIManager::NoteClaim(7, R"([{"type":"GEM","quantity":4,"icon":"Gem"}])", "REWARD_END_CT_REGULAR_V2");
        KitchenRival::EventManager::NoteClaim(31, GameRewards{{{REWARD_TYPE::GEM, 3}}}, 2);
    }
    APIManager::SetClaimRewardEndEvent(7, {}, {}, {});
    KitchenRival::APIManager::SetClaimEvent(31, {});
    RunFor(1);
    // Asked about its sends, the server names the first.
    Reply(kAskTournament, GrantedAnswer({SentIds(APIManager::claimNotes, 7).front()}));
    Reply(kAskRace, GrantedAnswer({SentIds(KitchenRival::EventManager::CLAIM_NOTES_KEY, 31).front()}));
    for (int fetch = 0; fetch < 2; ++fetch) {
        APIManager::BookClaimsAnsweredElsewhere({});
        KitchenRival::EventManager::BookClaimsAnsweredElsewhere({});
        RunFor(1);
    }
    EXPECT_EQ(GemsNow(), before + 7);
}

// The first send's answer was lost and the claim goes again. When the server names another device's send as the grant,
// in the refusal and in the next fetch, this device is paid nothing; when it names the lost send, it is paid once.
TEST_F(CompetitionScoresTest, ARefusalOfAClaimSentAgainIsSettledByTheGrantedSendThatTheServerNames) {
    GameConfigManager::Instance()->tableGlobal->unlockEventCT = LevelConfigure(1, 0, 1);
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = InAnHour(), .count_by = 2}};
    for (const bool lostSendWasTheGrant : {false, true}) {
        SCOPED_TRACE(lostSendWasTheGrant ? "the lost send was granted" : "another device was granted");
        DataUtils::SetString(APIManager::claimNotes, "{}");
        DataUtils::SetString(APIManager::joinClaimNotes, "{}");
        DataUtils::SetString(KitchenRival::EventManager::CLAIM_NOTES_KEY, "{}");
        const int before = GemsNow();
        for (int sent = 0; sent < 2; ++sent) {
            APIManager::NoteClaim(7, R"([{"type":"GEM","quantity":4,"icon":"Gem"}])", "REWARD_END_CT_REGULAR_V2");
            APIManager::NoteJoinClaim(7, R"([{"type":"GEM","quantity":5,"icon":"Gem"}])");
            KitchenRival::EventManager::NoteClaim(31, GameRewards{{{REWARD_TYPE::GEM, 3}}}, 2);
        }
        const std::vector<std::string> ends = SentIds(APIManager::claimNotes, 7);
        const std::vector<std::string> joins = SentIds(APIManager::joinClaimNotes, 7);
        const std::vector<std::string> races = SentIds(KitchenRival::EventManager::CLAIM_NOTES_KEY, 31);
        ASSERT_EQ(ends.size(), 2u);
        ASSERT_EQ(joins.size(), 2u);
        ASSERT_EQ(races.size(), 2u);
        EXPECT_NE(ends[0], ends[1]);
        const std::string endGrant = lostSendWasTheGrant ? ends[0] : "other-device";
        const std::string joinGrant = lostSendWasTheGrant ? joins[0] : "other-device";
        const std::string raceGrant = lostSendWasTheGrant ? races[0] : "other-device";
        Reply(
            "/KitchenRival/event_kr_claim_reward_event",
            Format(R"({{"status":"1","msg":"the reward was claimed already","data":{{"claim_id":"{}"}}}})", raceGrant));
        Reply("/KitchenRival/event_kr_get_reward_events",
              Format(R"({{"status":"0","msg":"","data":[],"claims":{{"31":"{}"}}}})", raceGrant));
        Reply(
            "/apix/event_ct_claim_reward_event",
            Format(R"({{"status":"1","msg":"the reward was claimed already","data":{{"claim_id":"{}"}}}})", endGrant));
        Reply("/apix/event_ct_set_claim_unlock",
              Format(R"({{"status":"1","msg":"the join reward was claimed already","data":{{"claim_id":"{}"}}}})",
                     joinGrant));
        Reply("/apix/event_ct_set_get_user_rest",
              Format(R"({{"status":"0","msg":"","data":{{"rest_id":6,"event_id":7,"score":60,"unlocked":1,)"
                     R"("claim_id":"{}"}}}})",
                     joinGrant));
        Reply("/apix/event_ct_get_reward_events",
              Format(R"({{"status":"0","msg":"","data":[],"claims":{{"7":"{}"}}}})", endGrant));
        // As the board and the join button do: book on the yes.
        APIManager::SetClaimRewardEndEvent(7, [] { APIManager::BookClaim(7); }, {}, {});
        APIManager::SetClaimUnlock(7, [] { APIManager::BookJoinClaim(7); });
        KitchenRival::APIManager::SetClaimEvent(31, [](bool claimed) {
            if (claimed) KitchenRival::EventManager::BookClaim(31);
        });
        RunFor(1);
        EXPECT_EQ(RequestsTo("/apix/event_ct_claim_reward_event").back().Field("claim_id"), ends[1]);
        EXPECT_EQ(RequestsTo("/apix/event_ct_set_claim_unlock").back().Field("claim_id"), joins[1]);
        EXPECT_EQ(RequestsTo("/KitchenRival/event_kr_claim_reward_event").back().Field("claim_id"), races[1]);
        for (int fetch = 0; fetch < 2; ++fetch) {
            APIManager::listEventReward.clear();
            APIManager::GetRewardEndEvent();
            APIManager::GetUserInforByEventId(7, {}, false, true);
            KitchenRival::EventManager::GetRewardEvent({});
            RunFor(1);
        }
        EXPECT_EQ(GemsNow(), before + (lostSendWasTheGrant ? 12 : 0));
    }
}

// A race score that fails while a commit is away schedules a retry, which that commit's success cancels: the score
// stays in the cache and goes with the next commit, and nothing is counted twice.
TEST_F(CompetitionScoresTest, ARaceScoreThatFailsWhileACommitIsAwayWaitsForTheNextCommit) {
    KitchenRival::EventManager::listEventDataForRetryCommit = {{.id = 3, .time_to = InAnHour()}};
    EventScoreCache::AddToList(3, 3);
    EventScoreCache::TryCommit();
    // The commit waits on the way, and a won level's score fails to send meanwhile.
    Network::SetHeld(true);
    ASSERT_TRUE(RunUntil([] { return EventScoreCache::commitInFlight; }, 20));
    EventScoreCache::AddToList(3, 4);
    EventScoreCache::TryCommit();
    Network::SetHeld(false);
    ASSERT_TRUE(RunUntil([] { return !EventScoreCache::commitInFlight; }));
    EXPECT_EQ(DataUtils::GetString(EventScoreCache::PLAYER_PREF_KEY), R"([{"event_id":3,"score":4}])");
    RunFor(11);
    ASSERT_EQ(RequestsTo("/KitchenRival/event_kr_add_multi").size(), 1u);
    EXPECT_EQ(DataUtils::GetString(EventScoreCache::PLAYER_PREF_KEY), R"([{"event_id":3,"score":4}])");
    // The next failed score's commit takes it along.
    EventScoreCache::AddToList(3, 1);
    EventScoreCache::TryCommit();
    RunFor(16);
    const auto sent = RequestsTo("/KitchenRival/event_kr_add_multi");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Field("list_score"), R"([{"event_id":3,"score":3}])");
    EXPECT_EQ(sent[1].Field("list_score"), R"([{"event_id":3,"score":5}])");
    EXPECT_EQ(DataUtils::GetString(EventScoreCache::PLAYER_PREF_KEY), "[]");
}

}  // namespace

namespace {

// The champion league draws the player's row as any other, pinned and in the list: no gold row, no group background.
TEST_F(CompetitionScoresTest, TheChampionLeagueDoesNotHighlightThePlayersRow) {
    const int me = DataLoginUtils::SyncUserId();
    Reply("/apix/event_ct_set_get_user_rest",
          R"({"status":"0","msg":"","data":{"rest_id":2,"event_id":7,"score":90,"unlocked":1,"is_champions":1,)"
          R"("champion_rest":6}})");
    Reply("/apix/event_ct_get_leaderboard_champions",
          Format(R"({{"status":"0","msg":"","data":[{{"user_id":{},"score":90,"rank":1}},)"
                 R"({{"user_id":4242,"score":80,"rank":2}}]}})",
                 me));
    Reply("/apix/event_ct_get_leaderboard_champion_me",
          Format(R"({{"status":"0","msg":"","data":{{"user_id":{},"score":90,"rank":1}}}})", me));
    Reply(
        "/apix/event_ct_get_reward_config",
        R"({"status":"0","msg":"","data":[{"rank_from":1,"rank_to":10,"group_rank":1,"group_is_first":1,)"
        R"("group_is_end":1,"is_champions":1,"reward_gift":"[{\"type\":\"GEM\",\"quantity\":4,\"icon\":\"Gem\"}]"}]})");
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{{.id = 7, .time_to = InAnHour(), .count_by = 1}};
    APIManager::currentEventId = 7;
    DataManager::GetDataModel().tutorial->SetInt("ct_champion", 1);
    const auto board = PopupManager::Open<UILeaderBoard>(UIConstants::UILeaderEventCT);
    ASSERT_TRUE(board);
    board->OnClickBtnChampion(-1, false);
    ASSERT_TRUE(RunUntil([&] { return board->isLoadedChampion; }, 5));
    ASSERT_TRUE(RunUntil([&] { return board->scrollLeaderChampion->itemMe->node().IsActiveSelf(); }, 5));
    RunFor(1);
    KeepShot("champion_league");
    std::vector<Ref<EventCT::ItemLeaderBoard>> rows{board->scrollLeaderChampion->itemMe};
    for (int index = 0; index < 2; ++index) {
        const auto shown = board->scrollLeaderChampion->listView->ShownItem(index);
        ASSERT_TRUE(shown);
        rows.push_back(shown->GetComponent<EventCT::ItemLeaderBoard>());
    }
    for (const auto& row : rows) {
        ASSERT_TRUE(row);
        SCOPED_TRACE(row->node().Path());
        EXPECT_FALSE(row->bgMe->node().IsActiveSelf());
        EXPECT_FALSE(row->bgBot->node().IsActiveSelf());
        EXPECT_TRUE(row->bgMid->node().IsActiveSelf());
    }
}

// The map's tournament buttons ask for the tournaments as they come. A map that goes before the answer, as one left at
// once for a level does, leaves the answer nothing of it to reach.
TEST_F(CompetitionScoresTest, TournamentButtonsThatGoBeforeTheTournamentsComeAreNotReached) {
    APIManager::eventModel.reset();
    const size_t asked = RequestsTo("/apix/event_ct_get_current").size();
    const Ref<Node> buttons = Node::Create("buttons", &Stage());
    buttons->AddComponent<EventCTController>();
    Destroy(buttons);
    ASSERT_TRUE(RunUntil([] { return APIManager::eventModel.has_value(); }, 5));
    EXPECT_EQ(RequestsTo("/apix/event_ct_get_current").size(), asked + 1);
    RunFor(4);
}

}  // namespace
