#pragma once

#include <unistd.h>

#include <functional>
#include <string>

#include "server/online_test.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"

/// The player logged in as a member of team 5, on the socket of the development server, whose answers each test sets.
class TeamMemberTest : public OnlineTest {
protected:
    explicit TeamMemberTest(const std::string& teamName = "") {
        Answer("team_join_topic", R"({"status":0})");
        // The login fetches the player's team, which must stay the one that the tests put the player in.
        Reply("/apix/team_me", R"({"status":0,"data":{"team_info":"{\"id\":5,\"join_status\":0}","mem":"[]"}})");
        SocialManager::Instance()->m_teamData =
            std::make_shared<TeamData>(TeamData{.id = 5, .name = teamName, .join_status = JOIN_TEAM_STATUS::JOINED});
        LogIn();
    }

    void Answer(const std::string& event, const std::string& reply) {
        server.OnEvent(event, [reply](const devserver::Request&) { return devserver::Response::Json(reply); });
    }

    // What the server says on the socket arrives in real time.
    static void Await(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            usleep(2000);
            RunFrames();
        }
        ASSERT_TRUE(done());
    }

    // Replies come in order, so the answer to a last question means that all earlier ones were handled.
    void Drain() {
        const size_t before = RequestsTo("team_get_current_message").size();
        GameSocketManager::Instance()->EmitTeamJoinTopic();
        Await([&] { return RequestsTo("team_get_current_message").size() > before; });
    }
};
