/*
 * Turns the server's team replies into changes to the player's own data and events for the
 * screens. One table pairs each event name with its handler, and subscribing and unsubscribing
 * both walk it. A handler parses the arguments into a result object and acts only on what could be
 * read. Replies to given help first pass a common filter, then settle boosters or coins, report to
 * analytics and tell the listeners. Replies to the player's own requests make the manager ask for
 * the cooldowns, which come back as one more event of the same table.
 */
#include "data/config/game_config_manager.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/event_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/login/data_login_utils.h"
#include "social/chat/message_data.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/table_social.h"
#include "social/teams/team_socket_results.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

using Arguments = const SocketClient::Arguments&;
using Message = std::shared_ptr<MessageData>;

// Marks the currency changes that come from giving a booster or coins, so that they share one
// change_type.
constexpr const char* kSocialHelp = "SOCIAL_HELP";

// The table is dereferenced as it is, so the configuration has to be loaded before a help reply
// arrives.
const TableSocial& Rules() {
    return *GameConfigManager::Instance()->tableSocial;
}

// The parameters common to the help events; handlers add their own key to the copy they get. A
// player who has left the team by then is reported with team_id 0.
Json HelpParameters() {
    const auto team = SocialManager::GetMyTeamData();
    return {{"user_id_req", DataLoginUtils::SyncUserId()}, {"team_id", team ? team->id : 0}};
}

// The message of a help that the server has booked, or null. A refused help is shown as such and costs nothing.
Message AcceptedHelp(Arguments arguments) {
    const SocketNewMsgResult result(arguments);
    // A reply without a message returns null here and raises no event; only a message with a
    // failed status goes on to the refusal below.
    if (!result.msgData || result.IsSuccess()) return result.msgData;
    // The mark is set before the event, because listeners receive this same shared object.
    result.msgData->msg_error = 1;
    EventManager::RaiseAcceptItemEvent(result.msgData, false);
    return nullptr;
}

// Listeners learn from `rewarded` whether the help was really paid out. The red dot is refreshed
// in both cases.
void AnnounceHelp(const Message& message, bool rewarded = true) {
    EventManager::RaiseAcceptItemEvent(message, rewarded);
    EventManager::RaiseOnChatUpdateRedDot();
}

void OnAcceptBoostResult(Arguments arguments) {
    const Message message = AcceptedHelp(arguments);
    if (!message) return;
    const auto booster = static_cast<BOOST_TYPE>(message->object_type);
    // The type is a plain number from the reply. One that matches no BOOST_TYPE stops here, before
    // it can reach the booster counts, and neither event nor analytics follows.
    if (!Contains(EnumValues<BOOST_TYPE>(), booster)) return;

    // As with coins, the reward pays for a booster given: one used meanwhile leaves nothing to give.
    DataCurrency* currency = DataManager::GetDataCurrency();
    // Kept in a variable because the next step changes the count: with one booster left this is
    // true, the stock drops to 0, and the announcement must still say true.
    const bool given = currency->GetBooster(booster) >= 1;
    if (given) {
        currency->MinusBooster(booster, 1, {{"change_type", kSocialHelp}, {"location", "HELP_SOCIAL"}}, true);
        DataManager::GetNewestResData()->AddCoin(Rules().helpBoostCoinRewards,
                                                 {{"change_type", kSocialHelp}, {"location", "MAP"}}, false);
    }
    Json parameters = HelpParameters();
    parameters["boost_type"] = message->object_type;
    // Tracked for a booked help even if no booster was left to give.
    GameAnalyticManager::TrackEvent("TeamSendBoost", parameters);
    AnnounceHelp(message, given);
}

void OnAcceptCoinResult(Arguments arguments) {
    const Message message = AcceptedHelp(arguments);
    if (!message) return;

    // The reward pays for coins given: coins spent meanwhile leave nothing to give, and nothing to reward.
    DataRestaurant* restaurant = GameUtils::GetDataRest(message->object_type);
    // For coins, object_type names a restaurant, and its own purse must cover the amount. An
    // unknown restaurant counts as nothing given. If the amount were 50, a purse of 50 would pass
    // and end at 0, while 49 would leave everything as it was.
    const bool given = restaurant && restaurant->Coins() >= Rules().helpCoinAmount;
    if (given) {
        restaurant->CostCoin(Rules().helpCoinAmount, {{"change_type", kSocialHelp}}, true);
        DailyQuestManager::TrackSendCoin();
        GameUtils::SaveListGameRewardItem(Rules().rewardHelpCoin, true, {{"change_type", kSocialHelp}});
    }
    Json parameters = HelpParameters();
    parameters["rest_id"] = message->object_type;
    GameAnalyticManager::TrackEvent("TeamSendCoin", parameters);
    AnnounceHelp(message, given);
}

// A heart takes nothing from the giver, so there is no stock to check: a booked help is paid each
// time and announced with the default of true.
void OnAcceptHeartResult(Arguments arguments) {
    const Message message = AcceptedHelp(arguments);
    if (!message) return;
    DataManager::GetNewestResData()->AddCoin(Rules().helpCoinRewards, {}, false);
    AnnounceHelp(message);
    GameAnalyticManager::TrackEvent("TeamSendHeart", HelpParameters());
    DailyQuestManager::TrackSendHeart();
}

// The answer does not come back here but as team_user_request_time_result, which
// OnRequestTimeResult handles. The unused parameter gives the function the signature the table
// needs.
void AskForCooldowns(Arguments) {
    GameSocketManager::Instance()->EmitGetUserRequestTime();
}

void OnSendRequestCoinResult(Arguments arguments) {
    // Asked before the status is looked at, so a refused request refreshes the cooldowns too; the
    // daily quest counts successes only.
    AskForCooldowns(arguments);
    if (GameSocketResultBase(arguments).IsSuccess()) DailyQuestManager::TrackRequestCoin();
}

void OnSendRequestHeartResult(Arguments arguments) {
    Log::Info("OnSendRequestHeartResult : " + (arguments.empty() ? "" : arguments.front().Write()));
    AskForCooldowns(arguments);
    if (GameSocketResultBase(arguments).IsSuccess()) DailyQuestManager::TrackRequestHeart();
}

void OnRequestTimeResult(Arguments arguments) {
    // The parsed times decide, not the status: without them no event is raised.
    if (const auto times = SocketRequestTimeResult(arguments).times) {
        EventManager::RaiseGetTimeRequestEvent(times->boost, times->heart, times->coin, times->server);
    }
}

void OnCurrentMessagesResult(Arguments arguments) {
    const SocketCurrentMsgResult result(arguments);
    if (!result.IsSuccess() || !result.messageDatas) return Log::Info("The team's messages did not come");
    EventManager::RaiseGetChatCurrentMsgEvent(*result.messageDatas);
}

void OnChatMessageResult(Arguments arguments) {
    const SocketNewMsgResult result(arguments);
    if (result.IsSuccess() && result.msgData) EventManager::RaiseNewMsgRecieveEvent(result.msgData);
}

void OnRequestChanged(Arguments arguments) {
    // A changed request goes out through the same event as a new chat message, so listeners must
    // expect a message they may already hold.
    if (const Message message = SocketNewMsgResult(arguments).msgData) EventManager::RaiseNewMsgRecieveEvent(message);
}

void OnRequestsRemoved(Arguments arguments) {
    if (const auto ids = SocketRequestRemoveResult(arguments).listRequestRemoved) {
        EventManager::RaiseTeamHasRemoveEvent(*ids);
    }
}

// A plain function pointer is enough, since the lambdas in the table capture nothing. The name is
// a view of a string literal and stays valid for the whole run.
struct TeamEvent {
    std::string_view name;
    void (*react)(Arguments);
};

// Joining the topic starts a chain: its reply requests the current messages, and their reply, two
// rows down, fills the chat. A new reply needs only a row here to be both subscribed and
// unsubscribed.
constexpr TeamEvent kTeamEvents[] = {
    {"team_join_topic_result", [](Arguments) { GameSocketManager::Instance()->EmitTeamGetCurrentMsg(); }},
    {"team_leave_topic_result", [](Arguments) { Log::Info("Left the former team's topic"); }},
    {"team_get_current_message_result", OnCurrentMessagesResult},
    {"team_chat_send_message_result", OnChatMessageResult},
    {"team_has_request_change_result", OnRequestChanged},
    {"team_accept_request_boost_result", OnAcceptBoostResult},
    {"team_accept_request_coin_result", OnAcceptCoinResult},
    {"team_accept_request_heart_result", OnAcceptHeartResult},
    {"team_send_request_coin_result", OnSendRequestCoinResult},
    {"team_send_request_boost_result", AskForCooldowns},
    {"team_send_request_heart_result", OnSendRequestHeartResult},
    {"team_has_request_remove_result", OnRequestsRemoved},
    {"team_accept_request_join_result", [](Arguments) { EventManager::RaiseAcceptOrRejectEvent(true); }},
    {"team_reject_request_join_result", [](Arguments) { EventManager::RaiseAcceptOrRejectEvent(false); }},
    {"team_edit_result", [](Arguments) { EventManager::RaiseOnTeamEditEvent(); }},
    {"team_moderator_change_result", [](Arguments) { EventManager::RaiseOnTeamModeratorChange(); }},
    {"team_has_change_owner_result", [](Arguments) { EventManager::RaiseOnTeamOwnerChange(); }},
    {"team_user_request_time_result", OnRequestTimeResult},
};

}  // namespace

void GameSocketManager::SubscribeSocialEvent() {
    for (const TeamEvent& event : kTeamEvents) socialSocket.On(event.name, event.react);
}

// Off gets the name alone, so a name must stay in the table as long as it may be subscribed.
void GameSocketManager::UnsubscribeSocialEvent() {
    for (const TeamEvent& event : kTeamEvents) socialSocket.Off(event.name);
}
