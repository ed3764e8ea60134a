/*
 * Plays the world tour event against the development server: the event it announces must point to
 * a level file that it serves, and what a player syncs must come back to that player alone. Both
 * tests take the event's file, version or id from the server's own reply.
 */
#include "devserver/game_server.h"

namespace {

using namespace engine;

class WorldTourServerTest : public GameServerTest {};

TEST_F(WorldTourServerTest, TheEventNamesTheLevelFileThatTheHostServes) {
    const Player olga = LogIn("olga-phone", "Olga");
    const Json event = Call(olga, "world_tour_get_all")["data"]["event_data"];
    ASSERT_TRUE(event.IsObject());
    const Reply file = Get(event["file_url"].AsString());
    // The version is looked up as text, so the served file must write it with no space after the
    // colon.
    EXPECT_NE(file.body.find("\"file_version\":" + std::to_string(event["file_version"].AsInt())), std::string::npos);
    const Json steps = Call(olga, "world_tour_get_reward")["data"];
    ASSERT_TRUE(steps.IsArray());
    EXPECT_EQ(steps.Items().front()["star"].AsInt(), 0);
}

TEST_F(WorldTourServerTest, EachPlayerKeepsTheirOwnTourAndOnlyWhatReadsAsAStore) {
    const Player olga = LogIn("olga-phone", "Olga");
    const Player milo = LogIn("milo-phone", "Milo");
    const std::string eventId = std::to_string(Call(olga, "world_tour_get_all")["data"]["event_data"]["id"].AsInt());
    const auto push = [&](const Player& who, const std::string& restData, const std::string& event) {
        return Call(who, "world_tour_data_sync",
                    {{"event_id", event},
                     {"data_text", restData},
                     {"data_text_i", R"({"ch":"{\"total_stars\":2}"})"},
                     {"data_text_f", R"({"ch":"{}"})"},
                     {"data_text_s", "{}"},
                     {"is_force_update", "1"}});
    };
    ASSERT_TRUE(Succeeded(push(olga, R"({"ch":"{\"1\":{\"rest_id\":1,\"lvl1\":2}}"})", eventId)));
    // An array, a store whose text is not JSON and a cut-off object are refused alike.
    for (const std::string& broken : {std::string("[1]"), std::string(R"({"ch":"not json"})"), std::string("{")}) {
        EXPECT_FALSE(Succeeded(push(olga, broken, eventId))) << broken;
    }
    EXPECT_FALSE(Succeeded(push(olga, "{}", "999")));

    const Json mine = Call(olga, "world_tour_data_get_info", {{"event_id", eventId}})["data"];
    // The refused syncs changed nothing: the store of the first one, unwrapped from its "ch"
    // member, is still there.
    EXPECT_EQ(mine["data"].AsString(), R"({"1":{"rest_id":1,"lvl1":2}})");
    EXPECT_EQ(mine["world_tour_data_i"].AsString(), R"({"total_stars":2})");
    const Json theirs = Call(milo, "world_tour_data_get_info", {{"event_id", eventId}})["data"];
    EXPECT_EQ(theirs["data"].AsString(), "{}");
}

}  // namespace
