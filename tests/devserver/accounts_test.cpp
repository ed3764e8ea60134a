/*
 * Checks how accounts and sessions end on the game server: by deletion, by logout, and by a login
 * that replaces a token. Requests go through the server's HTTP routes, and where an answer cannot
 * show what was left behind, the test opens the server's database file and looks at the rows.
 * Tokens are judged by the status that a request sent with them gets, so a session counts as ended
 * once that status turns from 200 to 401. Order matters within the tests, as each login changes
 * which tokens and accounts the later steps find.
 */
#include "devserver/game_server.h"
#include "devserver/routes/team_records.h"
#include "devserver/store/popup_claims.h"
#include "devserver/store/popup_offers.h"
#include "devserver/store/store.h"
#include "harness/engine_test.h"

namespace {

using namespace engine;

class AccountsTest : public GameServerTest {
protected:
    // Sends no access token, so the server has only the form to go by. A userId of 0 is a device
    // that holds no save. Login type 1 and the username "dana" make the social id "1:dana" that
    // the store is asked for below.
    Json SocialLogIn(const std::string& device, const std::string& socialId, std::int64_t userId) const {
        return Post("/apix/user_login_by_cloud_username",
                    Format("device_id={}&login_type=1&username={}&user_id={}", device, socialId, userId))
            .json;
    }

    // Used as a probe for whether a token is live: 200 when it is, 401 when it is not. Only the
    // status counts, not the answer's body.
    long StatusWith(const std::string& token) const { return Post("/apix/user_sync_onesignal", "", token).status; }

    // Opens the same database file that the fixture's server works on, so rows can be read or
    // planted behind its routes.
    devserver::Store OpenStore() const { return devserver::Store(TestFolder() + "/server/server.db"); }
};

// A phone and a tablet hold one account and the phone deletes it: neither the tablet, by its social sign-in, nor a copy
// of a data folder, by its device, gets a new account holding the deleted save, and no token of it answers.
TEST_F(AccountsTest, ADeletedAccountStaysDeleted) {
    const Json phone = SocialLogIn("phone", "dana", 0);
    const std::int64_t id = phone["data"]["user_id"].AsLong();
    const Json tablet = SocialLogIn("tablet", "dana", id);
    ASSERT_EQ(tablet["data"]["user_id"].AsLong(), id);
    // This device first gets an account and a token of its own; below it names the deleted id
    // while holding that token, as a copied data folder would.
    const Player copy = LogIn("copied-phone");

    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", phone["accessToken"].AsString()).json));
    EXPECT_EQ(StatusWith(tablet["accessToken"].AsString()), 401) << "a session of the account lives on";
    // The refresh token must die with the access token, or the tablet could trade it for a new
    // session of the deleted account.
    EXPECT_FALSE(Succeeded(
        Post("/apix/user_refresh_token", "device_id=tablet&refresh_token=" + tablet["refreshToken"].AsString()).json));

    for (const Json& reply :
         {SocialLogIn("tablet", "dana", id),
          Post("/apix/user_login_by_device_id", Format("device_id={}&user_id={}", copy.device, id), copy.token).json}) {
        EXPECT_FALSE(Succeeded(reply)) << reply.Write();
        EXPECT_EQ(reply["data"]["account_deleted"].AsInt(), 1) << reply.Write();
        EXPECT_EQ(reply["msg"].AsString(), "Account Deleted");
    }
    // Has to be looked up before the fresh login below, which signs in with the same social id
    // again.
    EXPECT_FALSE(OpenStore().accounts.FindBySocialId("1:dana")) << "the social id came back with a new account";

    // A device that has forgotten the save starts afresh, under the same sign-in too.
    const Json fresh = SocialLogIn("tablet", "dana", 0);
    EXPECT_TRUE(Succeeded(fresh)) << fresh.Write();
    EXPECT_NE(fresh["data"]["user_id"].AsLong(), id);
    EXPECT_EQ(fresh["data"]["need_force_push"].AsInt(), 1);
}

// Every store keeps rows of players; none of the deleted player's is left, in any table.
TEST_F(AccountsTest, DeletingTakesThePlayersRowsFromEveryStore) {
    const Player gone = LogIn("gone-phone");
    const Player stays = LogIn("stays-phone");
    {
        // The block closes this store before the deletion is requested. Both players get the same
        // rows, so the second one shows that the deletion picks by player and does not empty the
        // tables.
        devserver::Store store = OpenStore();
        for (const Player* player : {&gone, &stays}) {
            store.competitions.CreateRecord(7, player->id, 1, false);
            store.competitions.SetChampion(player->id, true);
            store.competitions.Join(3, player->id, 100);
            store.quests.AddScore(5, 1, player->id, 40);
            store.quests.MarkClaimed(5, player->id, "c1");
            store.tours.Put(player->id, 2, {});
            devserver::PopupClaims(store.database).Claim(player->id, 9, "[]", "c2");
            devserver::PopupOffers(store.database).End(player->id, 9, 3600);
        }
    }
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", gone.token).json));

    devserver::Store store = OpenStore();
    // The tables are taken from the database's own schema, so a table added later is checked
    // without a change here, provided that its player column is called "account".
    const auto tables = store.database.Run("SELECT name FROM sqlite_master WHERE type = 'table'");
    int checked = 0;
    for (const auto& table : tables) {
        const std::string name = table[0];
        if (store.database.Run(Format("SELECT 1 FROM pragma_table_info('{}') WHERE name = 'account'", name).c_str())
                .empty()) {
            continue;
        }
        ++checked;
        // A table name cannot be a bound parameter in SQL, so it is formatted into the text, while
        // the id is bound. The count comes back as text, hence the comparison with "0".
        const std::string count = Format("SELECT COUNT(*) FROM {} WHERE account = ?", name);
        EXPECT_EQ(store.database.Run(count.c_str(), {gone.id})[0][0], "0") << name;
    }
    // Without a lower bound the loop would pass even if the schema query or the column filter
    // matched nothing.
    EXPECT_GE(checked, 20);
    EXPECT_TRUE(store.competitions.Record(7, stays.id).has_value()) << "another player's rows went too";
    EXPECT_TRUE(store.competitions.Entry(3, stays.id).has_value());
    EXPECT_TRUE(store.quests.HasClaimed(5, stays.id));
}

// A deleted member's requests for help leave the team's chat with them.
TEST_F(AccountsTest, ADeletedMembersRequestsForHelpGoWithThem) {
    const Player host = LogIn("host-phone", "Hana");
    const std::int64_t team = Found(host, "Soup Circle");
    const Player asker = LogIn("asker-phone", "Ari");
    ASSERT_TRUE(Succeeded(Call(asker, "team_join", {{"team_id", std::to_string(team)}})));
    for (const char* kind : {"heart", "coin"}) {
        const Json asked =
            Call(asker, Format("team_send_request_{}", kind), {{"team_id", std::to_string(team)}, {"rest_id", "1"}});
        ASSERT_TRUE(Succeeded(asked)) << asked.Write();
    }
    // Asks the server anew at each call, and gives the request types of this team's recent lines
    // in the order listed.
    const auto kinds = [&] {
        std::vector<int> said;
        const Json teams = Json::Parse(Get("/dev/teams").body);
        for (const Json& entry : teams.Items()) {
            if (entry["id"].AsLong() != team) continue;
            for (const Json& line : entry["recent_lines"].Items()) said.push_back(line["request_type"].AsInt());
        }
        return said;
    };
    ASSERT_EQ(kinds(), (std::vector<int>{devserver::kMemberJoin, devserver::kHeart, devserver::kCoin}));

    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", asker.token).json));
    // The join line stays and a line for leaving follows it; only the heart and coin requests are
    // gone.
    EXPECT_EQ(kinds(), (std::vector<int>{devserver::kMemberJoin, devserver::kMemberLeft}));
    EXPECT_TRUE(OpenStore().teams.HelpRequestsOf(asker.id).empty());
}

// A logout ends the session with all its tokens, so the device that erased them logs in again under the same id.
TEST_F(AccountsTest, ALogoutEndsTheSessionAndFreesTheDevice) {
    const Json login = Post("/apix/user_login_by_device_id", "device_id=phone").json;
    const std::string access = login["accessToken"].AsString();
    const std::string refresh = login["refreshToken"].AsString();
    ASSERT_EQ(StatusWith(access), 200);

    // No access token is sent: the refresh token alone names the session to end.
    EXPECT_TRUE(Succeeded(Post("/apix/user_logout", "device_id=phone&refresh_token=" + refresh).json));
    EXPECT_EQ(StatusWith(access), 401);
    EXPECT_FALSE(Succeeded(Post("/apix/user_refresh_token", "device_id=phone&refresh_token=" + refresh).json));
    EXPECT_FALSE(Succeeded(Post("/apix/user_logout", "device_id=phone&refresh_token=" + refresh).json));

    const Json again = Post("/apix/user_login_by_device_id", "device_id=phone").json;
    EXPECT_TRUE(Succeeded(again)) << again.Write();
    // The device id is free again, but the account is not handed back: a login with neither a user
    // id nor a token gets a new one.
    EXPECT_NE(again["data"]["user_id"].AsLong(), login["data"]["user_id"].AsLong());
}

// A launch logs in while requests sent with the token it replaces are on their way: they are answered. A login to
// another account leaves the replaced token answering for nothing.
TEST_F(AccountsTest, TheTokenThatALoginReplacesAnswersOnlyForItsOwnAccount) {
    const Json first = Post("/apix/user_login_by_device_id", "device_id=phone").json;
    const std::string old = first["accessToken"].AsString();
    const std::int64_t id = first["data"]["user_id"].AsLong();
    const Json again = Post("/apix/user_login_by_device_id", Format("device_id=phone&user_id={}", id), old).json;
    ASSERT_TRUE(Succeeded(again)) << again.Write();
    EXPECT_EQ(StatusWith(old), 200);
    EXPECT_EQ(StatusWith(again["accessToken"].AsString()), 200);
    // A launch an hour on sends the token that had expired.
    server.ExpireTokens();
    const std::string expired = again["accessToken"].AsString();
    ASSERT_EQ(StatusWith(expired), 401);
    const Json later = Post("/apix/user_login_by_device_id", Format("device_id=phone&user_id={}", id), expired).json;
    ASSERT_TRUE(Succeeded(later)) << later.Write();
    // The same token got 401 a moment ago; being the one that this login replaced makes it answer
    // again, though it had expired.
    EXPECT_EQ(StatusWith(expired), 200);
    // The grace reaches one login back: this token was replaced by the login before, and expired
    // with the others.
    EXPECT_EQ(StatusWith(old), 401) << "only the token that the login replaced";

    const Json other = Post("/apix/user_login_by_cloud_username", "device_id=phone&login_type=1&username=eve",
                            later["accessToken"].AsString())
                           .json;
    ASSERT_TRUE(Succeeded(other));
    ASSERT_NE(other["data"]["user_id"].AsLong(), id);
    // Had the login stayed with the same account, this token would still answer, as the replaced
    // ones did above.
    EXPECT_EQ(StatusWith(later["accessToken"].AsString()), 401);
    EXPECT_EQ(StatusWith(expired), 401);

    server.ExpireTokens();
    EXPECT_EQ(StatusWith(other["accessToken"].AsString()), 401);
}

}  // namespace
