/*
 * Plays one request for lives through two accounts: a second device founds a team and asks, while
 * the logged-in player joins by a plain HTTP request and listens on the game's socket. Two event
 * listeners collect removed request ids and answer codes into local vectors, which the test polls
 * while it runs frames. The order matters: the topic is joined before the request is sent, and
 * both listeners are on before the account is deleted.
 */
#include <unistd.h>

#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/chat/message_data.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"

namespace {

// What the server says on the socket arrives in real time.
bool Await(const std::function<bool()>& done) {
    // The sleeps alone allow about four seconds, 2000 turns of 2 ms, before giving up. The
    // condition is evaluated again for the return value, so it must be repeatable.
    for (int i = 0; i < 2000 && !done(); ++i) {
        usleep(2000);
        RunFrames();
    }
    return done();
}

class DeletedMember : public OnlineTest {};

// A team mate asks for lives and then deletes the account: the request leaves this player's chat, and a Help sent
// before it went is answered with a refusal that pays nothing, not left without an answer.
TEST_F(DeletedMember, HelpForADeletedMemberIsRefusedAndTheRequestLeavesTheChat) {
    LogIn();
    OtherDevice asker("Ari");
    HttpForm create;
    for (const auto& [name, value] :
         {std::pair{"team_name", "Soup Circle"}, {"team_type", "0"}, {"team_avatar_id", "1"}, {"require_star", "0"}}) {
        create.Add(name, value);
    }
    const Json created = asker.Post("/apix/team_create", create);
    // The team record arrives as a string holding JSON, so it needs a second parse.
    const int team = Json::Parse(created["data"]["team_info"].AsString())["id"].AsInt();
    HttpForm join;
    join.Add("team_id", team);
    const HttpRequest joining =
        HttpRequest::Post("/apix/team_join", join).Header("Authorization", "Bearer " + DataLoginUtils::Token()).Send();
    ASSERT_TRUE(RunUntil([&] { return joining.IsDone(); }));
    ASSERT_EQ(Json::Parse(joining.Body())["status"].AsInt(), 0) << joining.Body();
    // The join went around the game's own client, so its team record is set by hand before the
    // socket is told to look at it.
    SocialManager::Instance()->m_teamData =
        std::make_shared<TeamData>(TeamData{.id = team, .join_status = JOIN_TEAM_STATUS::JOINED});
    GameSocketManager::Instance()->NeedJoinOrLeaveTopic();
    ASSERT_TRUE(Await([&] { return !RequestsTo("team_get_current_message").empty(); }));

    const Json asked = asker.Post("/apix/team_send_request_heart", join);
    ASSERT_EQ(asked["status"].AsInt(), 0) << asked.Write();
    const int request = asked["data"]["request_id"].AsInt();
    std::vector<int> removed;
    const Callback<const std::vector<int>&> onRemoved = [&](const std::vector<int>& ids) {
        removed.insert(removed.end(), ids.begin(), ids.end());
    };
    EventManager::onTeamHasRemoveEvent.Add(onRemoved);
    std::vector<int> answers;
    const Callback<const std::shared_ptr<MessageData>&, bool> onAnswer =
        [&](const std::shared_ptr<MessageData>& message, bool) { answers.push_back(message->msg_error); };
    EventManager::onAcceptItemResultEvent.Add(onAnswer);
    const int coins = DataManager::GetRestaurantCoins(1);

    ASSERT_EQ(asker.DeleteAccount()["status"].AsInt(), 0);
    // Equality demands exactly one removal, of this id; a repeated one would fail.
    EXPECT_TRUE(Await([&] { return removed == std::vector{request}; }));
    GameSocketManager::Instance()->AcceptRequestHeart(request);
    EXPECT_TRUE(Await([&] { return !answers.empty(); })) << "Help got no answer";
    EXPECT_EQ(answers, std::vector{1});
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), coins);

    EventManager::onTeamHasRemoveEvent.Remove(onRemoved);
    EventManager::onAcceptItemResultEvent.Remove(onAnswer);
}

}  // namespace
