#include <unistd.h>

#include "foundation/events/event_manager.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/chat/message_data.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/game_socket_manager.h"
#include "social/teams/social_manager.h"

namespace {

// The game's own socket and team record against the development server's real team routes.
class TeamChatOnline : public OnlineTest {
protected:
    explicit TeamChatOnline(bool bots = false) : OnlineTest(bots) {
        LogIn();
        EventManager::onNewMsgRecieveEvent.Add(heard_);
    }

    // A listener left on would write to the lines of a test that has ended.
    ~TeamChatOnline() override { EventManager::onNewMsgRecieveEvent.Remove(heard_); }

    Json Ask(const std::string& path, HttpForm form) {
        const HttpRequest request = HttpRequest::Post(server.Url("/apix/" + path), form)
                                        .Header("Authorization", "Bearer " + DataLoginUtils::Token())
                                        .Send();
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return Json::Parse(request.Body());
    }

    void Join(int teamId) {
        HttpForm form;
        form.Add("team_id", teamId);
        ASSERT_EQ(Ask("team_join", form)["status"].AsInt(), 0);
        AwaitTeam();
    }

    void AwaitTeam() {
        const size_t asked = RequestsTo("team_get_current_message").size();
        SocialManager::Instance()->LoadTeamDatas();
        ASSERT_TRUE(RunUntil([] {
            const auto team = SocialManager::GetMyTeamData();
            return team && team->join_status == JOIN_TEAM_STATUS::JOINED;
        }));
        // Joining the topic brings the team's lines.
        ASSERT_TRUE(AwaitReal([&] { return RequestsTo("team_get_current_message").size() > asked; }));
    }

    void Found(const std::string& name = "Copper Pots") {
        HttpForm form;
        form.Add("team_name", name);
        form.Add("team_type", 0);
        form.Add("team_description", "");
        form.Add("team_avatar_id", 1);
        form.Add("require_star", 0);
        ASSERT_EQ(Ask("team_create", form)["status"].AsInt(), 0);
        AwaitTeam();
    }

    // What the server pushes on the socket arrives in real time.
    static bool AwaitReal(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            usleep(2000);
            RunFrames();
        }
        return done();
    }

    std::vector<std::shared_ptr<MessageData>> lines;

private:
    const Callback<const std::shared_ptr<MessageData>&> heard_ = [this](const std::shared_ptr<MessageData>& line) {
        lines.push_back(line);
    };
};

TEST_F(TeamChatOnline, TheTeamsSocketCarriesTheLinesOfItsOwnPlayer) {
    Found();
    GameSocketManager::Instance()->SendChatMsg("Hello <color=red>all</color>");
    ASSERT_TRUE(AwaitReal([&] { return !lines.empty(); }));
    EXPECT_EQ(lines.back()->msg, "Hello <color=red>all</color>");
    EXPECT_EQ(lines.back()->user_id, DataLoginUtils::SyncUserId());
    EXPECT_EQ(lines.back()->fullname, "Chef");

    GameSocketManager::Instance()->SendRequestHearts();
    ASSERT_TRUE(AwaitReal([&] { return lines.size() >= 2; }));
    EXPECT_EQ(lines.back()->request_type, MESSAGE_TYPE::HEART);
}

TEST_F(TeamChatOnline, AnExpiredTokenIsRenewedForTheSocketOnce) {
    Found();
    // The new team's quest requests answer first, so that only the socket meets the expired token.
    ASSERT_TRUE(AwaitReal([&] { return GuildQuestManager::currentGuildQuest != nullptr; }));
    const size_t joins = RequestsTo("team_join_topic").size();
    server.ExpireTokens();
    GameSocketManager::Instance()->InitSocket();
    ASSERT_TRUE(AwaitReal([&] { return RequestsTo("team_join_topic").size() > joins; }));
    EXPECT_EQ(RequestsTo("/apix/user_refresh_token").size(), 1u);
}

// The socket speaks as the account that opened it. A logout closes it at once, before the server has heard of the
// logout, and the next login opens it as the new account.
TEST_F(TeamChatOnline, ALogoutClosesTheSocketAndTheNextLoginOpensItAsTheNewAccount) {
    Found();
    const int before = DataLoginUtils::SyncUserId();
    ASSERT_TRUE(GameSocketManager::Instance()->IsConnected());
    APIServerManager::Instance()->DoLogOut();
    EXPECT_FALSE(GameSocketManager::Instance()->IsConnected());
    ASSERT_TRUE(RunUntil([&] { return DataLoginUtils::SyncUserId() != 0; }));
    ASSERT_NE(DataLoginUtils::SyncUserId(), before);

    lines.clear();
    Found("Brass Pans");
    GameSocketManager::Instance()->SendChatMsg("new here");
    ASSERT_TRUE(AwaitReal([&] { return !lines.empty(); }));
    EXPECT_EQ(lines.back()->msg, "new here");
    EXPECT_EQ(lines.back()->user_id, DataLoginUtils::SyncUserId());
}

class BotTeamOnline : public TeamChatOnline {
protected:
    BotTeamOnline() : TeamChatOnline(true) {}
};

// The chatty team of a fresh server talks to the game on its own, and answers the player's request for lives.
TEST_F(BotTeamOnline, ItsMembersChatAndAnswerThePlayer) {
    HttpForm search;
    search.Add("name", "Copper");
    search.Add("page", 0);
    Join(Ask("team_search", search)["data"].Items().at(0)["id"].AsInt());
    GameSocketManager::Instance()->SendRequestHearts();
    ASSERT_TRUE(AwaitReal([&] { return !lines.empty(); }));
    const int request = lines.back()->request_id;
    lines.clear();

    // The server acts on its clock at the next request, or within a second.
    Clock::JumpWallClock(61);
    Ask("team_me", {});
    ASSERT_TRUE(AwaitReal([&] {
        const bool chatted = AnyOf(lines, [](const auto& line) { return line->request_type == MESSAGE_TYPE::CHAT; });
        const bool helped = AnyOf(lines, [&](const auto& line) {
            return line->request_id == request && !line->ParseAcceptedUsers().empty();
        });
        return chatted && helped;
    })) <<
        [&] {
            std::string said;
            for (const auto& line : lines)
                said +=
                    Format("{}:{}:{} ", static_cast<int>(line->request_type), line->request_id, line->accepted_users);
            return said;
        }();
}

}  // namespace
