/*
 * Drives the team socket with scripted answers and checks what was sent, what was paid and which
 * events were raised. The fixture waits for the socket's opening request before a test body
 * starts. A test then sets an answer by event name, sends through the socket manager and drains
 * the exchange before it looks at the result, so the answer must be in place before its request.
 * Listeners leave their event when the test's scope ends. Balances, configuration and quests
 * belong to the game's shared managers, so expected amounts are measured against values read or
 * set just before.
 */
#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/records/daily_quest_model.h"
#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/event_manager.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/sync/data_sync_utils.h"
#include "social/chat/message_data.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/table_social.h"
#include "social/teams/team_member_fixture.h"

namespace {

// A listener for the length of one test: one left on would write to the lists of a test that has ended.
template <typename... Args>
class Listening {
public:
    // The identity wrapper keeps the listener out of template deduction: Args come from the event
    // alone, and a plain lambda can then convert to the callback type.
    Listening(Event<Args...>& event, std::type_identity_t<Callback<Args...>> listener)
        : event_(event), listener_(std::move(listener)) {
        event_.Add(listener_);
    }
    ~Listening() { event_.Remove(listener_); }

private:
    // Held by reference, so the event must outlive the listener.
    Event<Args...>& event_;
    // Kept as a member because Remove is handed the same callback object that Add was given.
    Callback<Args...> listener_;
};

class TeamSocket : public TeamMemberTest {
protected:
    TeamSocket() {
        // Waiting for this request means that the connection's opening traffic is already recorded
        // when a test starts to look at requests.
        Await([&] { return !RequestsTo("team_get_current_message").empty(); });
    }

    static std::shared_ptr<TeamData> Team(int id) {
        return std::make_shared<TeamData>(TeamData{.id = id, .join_status = JOIN_TEAM_STATUS::JOINED});
    }

    static GameSocketManager& Socket() { return *GameSocketManager::Instance(); }
};

TEST_F(TeamSocket, FollowsThePlayerFromTeamToTeam) {
    // The exchange puts team 9 in place and hands the old team to prevTeamData, so the socket has
    // one team to leave (5) and one to join (9).
    SocialManager::Instance()->prevTeamData = std::exchange(SocialManager::Instance()->m_teamData, Team(9));
    Socket().NeedJoinOrLeaveTopic();
    Socket().SendChatMsg("hello");
    // The chat message is sent last, so the topic requests are looked at only once it has arrived.
    Await([&] { return !RequestsTo("team_chat_send_message").empty(); });
    EXPECT_EQ(RequestsTo("team_join_topic").back().body, R"({"team_id":9})");
    EXPECT_EQ(RequestsTo("team_leave_topic").at(0).body, R"({"team_id":5})");
    // The body is compared as text, so the order of its fields counts as well as their values.
    EXPECT_EQ(
        RequestsTo("team_chat_send_message").at(0).body,
        R"({"team_id":9,"request_type":-1,"user_id":1,"fullname":"Chef","avatar_id":0,"avatar_url":"","msg":"hello"})");
}

TEST_F(TeamSocket, PaysOnlyForHelpThatTheServerBooked) {
    std::vector<int> errors;
    const Listening listening(
        EventManager::onAcceptItemResultEvent,
        [&](const std::shared_ptr<MessageData>& message, bool) { errors.push_back(message->msg_error); });
    const int coins = DataManager::GetRestaurantCoins(1);
    // Only the number 0 means booked. The number 1 and the string "0" both reach the listener as
    // error 1.
    for (const char* status : {"1", R"("0")", "0"}) {
        Answer("team_accept_request_heart", Format(R"({{"status":{},"data":{{"request_id":3}}}})", status));
        Socket().AcceptRequestHeart(3);
        Drain();
    }
    EXPECT_EQ(errors, (std::vector{1, 1, 0}));
    // Three tries, one reward: the two refusals must add nothing.
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), coins + GameConfigManager::Instance()->tableSocial->helpCoinRewards);
}

// The coins leave the restaurant only when it still holds them, and only coins given are rewarded; the booked help is
// shown either way.
TEST_F(TeamSocket, AHelpWithCoinsIsRewardedOnlyForCoinsTaken) {
    DataRestaurant* cafe = DataManager::GetDataRes(1);
    const int amount = GameConfigManager::Instance()->tableSocial->helpCoinAmount;
    int accepted = 0;
    bool rewarded = false;
    const Listening listening(EventManager::onAcceptItemResultEvent,
                              [&](const std::shared_ptr<MessageData>& message, bool paid) {
                                  accepted += message->msg_error == 0;
                                  rewarded = paid;
                              });
    Answer("team_accept_request_coin", R"({"status":0,"data":{"request_id":4,"object_type":1}})");
    // One coin short comes first and must leave the balance alone; the exact amount must then
    // bring it to 0.
    for (const int coins : {amount - 1, amount}) {
        SCOPED_TRACE(coins);
        // Spending the whole balance first makes the added coins the exact total, whatever the
        // restaurant held.
        cafe->CostCoin(cafe->Coins(), {}, false);
        cafe->AddCoin(coins, {}, false);
        const int gems = DataManager::GetDataCurrency()->Gems();
        const int before = accepted;
        Socket().AcceptRequestCoin(4);
        Drain();
        EXPECT_EQ(cafe->Coins(), coins == amount ? 0 : coins);
        // Giving the coins earns one gem; giving none leaves the gems as they were.
        EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), coins == amount ? gems + 1 : gems);
        // This also proves that the listener ran. In the first round rewarded would be false even
        // without an event.
        EXPECT_EQ(accepted, before + 1);
        EXPECT_EQ(rewarded, coins == amount);
    }
}

// The same for a booster: one used before the answer came leaves nothing to give, and nothing to reward.
TEST_F(TeamSocket, AHelpWithABoosterIsRewardedOnlyForABoosterTaken) {
    DataCurrency* currency = DataManager::GetDataCurrency();
    const int reward = GameConfigManager::Instance()->tableSocial->helpBoostCoinRewards;
    bool rewarded = false;
    const Listening listening(EventManager::onAcceptItemResultEvent,
                              [&](const std::shared_ptr<MessageData>&, bool paid) { rewarded = paid; });
    const int type = static_cast<int>(BOOST_TYPE::TEFLON);
    // Doubled braces are literal ones in a format string; the single pair takes the booster's
    // number.
    Answer("team_accept_request_boost", Format(R"({{"status":0,"data":{{"request_id":5,"object_type":{}}}}})", type));
    for (const int held : {0, 1}) {
        SCOPED_TRACE(held);
        currency->SetTeflonBooster(held);
        // The reward for a booster is paid in coins to the newest restaurant, so its balance is
        // read before the request.
        const int coins = DataManager::GetNewestResData()->Coins();
        Socket().AcceptRequestBoost(5);
        Drain();
        // Zero in both rounds: with none held nothing is taken below zero, and with one held it is
        // given away.
        EXPECT_EQ(currency->GetBooster(BOOST_TYPE::TEFLON), 0);
        EXPECT_EQ(DataManager::GetNewestResData()->Coins(), held ? coins + reward : coins);
        EXPECT_EQ(rewarded, held == 1);
    }
}

TEST_F(TeamSocket, CountsOnlyTheRequestsForHelpThatTheServerTook) {
    // The day's quests of asking for lives and for coins.
    for (const int id : {59, 60}) {
        DailyQuestContext::Store().SaveModelState({.id = id, .time = "2024/06/12 23:59:59", .ck_time = 1});
    }
    // The quests are named both in the stored list and in the active list in memory.
    DailyQuestContext::Store().SetString("list_ids", "[59,60]");
    DailyQuestManager::listQuestIdsActive = {59, 60};
    std::vector<int> counted;
    const Listening listening(DailyQuestManager::onUpdateScoreEvent, [&](int id) { counted.push_back(id); });

    for (const char* status : {"1", R"("0")", "0"}) {
        const std::string reply = Format(R"({{"status":{}}})", status);
        Answer("team_send_request_heart", reply);
        Answer("team_send_request_coin", reply);
        Socket().SendRequestHearts();
        Socket().SendRequestCoin(1);
        Drain();
    }
    // Each quest counts once in three rounds, for the reply whose status is the number 0.
    EXPECT_EQ(counted, (std::vector{59, 60}));
    // The cooldowns are asked for after refusals too: three rounds of two requests make six.
    EXPECT_EQ(RequestsTo("team_user_request_time").size(), 6);
}

TEST_F(TeamSocket, ReadsTheCooldowns) {
    std::vector<DateTime> times;
    const Listening listening(
        EventManager::onGetRequestTimeEvent,
        [&](DateTime boost, DateTime heart, DateTime coin, DateTime now) { times = {boost, heart, coin, now}; });
    // The boost time is left out and the coin time is no date, to show how each is read.
    Answer("team_user_request_time",
           R"({"data":{"data":{"time_server":"2024/06/12 10:00:00","heart":"2024/06/12 14:00:00","coin":"soon"}}})");
    Socket().EmitGetUserRequestTime();
    Drain();
    const DateTime now(2024, 6, 12, 10);
    // A missing time becomes the server's time and an unreadable one the minimum; the heart's
    // 14:00 is 10:00 plus four hours.
    EXPECT_EQ(times, (std::vector{now, now.AddHours(4), DateTime::MinValue(), now}));
}

TEST_F(TeamSocket, BrokenFramesChangeNothing) {
    // The whole save as text, so a change to any saved value shows in the comparison at the end.
    const std::string save = DataSyncUtils::ToJson();
    // In turn: a frame cut off inside a key, a bare number, a null, a list where an object
    // belongs, a word where a number belongs, and null data.
    for (const char* reply : {R"({"status":0,"data":{"object_ty)", "17", "null", R"({"status":0,"data":[1]})",
                              R"({"status":0,"data":{"object_type":"many"}})", R"({"status":0,"data":null})"}) {
        for (const char* event : {"team_accept_request_coin", "team_accept_request_boost", "team_user_request_time"}) {
            Answer(event, reply);
        }
        Socket().AcceptRequestCoin(1);
        Socket().AcceptRequestBoost(1);
        Socket().EmitGetUserRequestTime();
        Drain();
    }

    // An oversized frame drops the connection, and the game comes back.
    Answer("team_accept_request_coin", Json{{"status", 0}, {"data", {{"msg", std::string(2 << 20, 'x')}}}}.Write());
    Socket().AcceptRequestCoin(1);
    // The first connect request is the fixture's, the second the reconnection after the frame of
    // over 2 << 20 = 2,097,152 characters.
    Await([&] { return RequestsTo("user_connect_socket").size() == 2; });
    EXPECT_EQ(DataSyncUtils::ToJson(), save);
}

}  // namespace
