/*
 * Checks the server's social side through its HTTP routes: friends and life requests, invites and
 * referral codes, mail, gift codes and a team mate's help. The tests play several accounts side by
 * side, and the token sent with a call decides who is acting, so many steps repeat a call as
 * another player, or a second time, and expect a different answer. Some state is reached through
 * the server's files in the test folder instead: referral codes and a help mail through its
 * database, the confirmation link through its outbox.
 */
#include "devserver/game_server.h"
#include "devserver/store/store.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

using namespace engine;

// Holds no state of its own: each helper is told which player or device it acts for, so one test
// can keep several accounts going.
class FriendsMailServerTest : public GameServerTest {
protected:
    // Signs in with the simulated social network, as a player who chose that sign-in.
    Player SignIn(const std::string& device, const std::string& socialId, const std::string& name) const {
        // The values go into the form unescaped, so they must be plain text without characters
        // such as & or %.
        const Json reply = Post("/apix/user_login_by_cloud_username",
                                "device_id=" + device + "&login_type=1&username=" + socialId + "&fullname=" + name)
                               .json;
        // The token stands beside data in the reply, not inside it.
        return {reply["data"]["user_id"].AsLong(), reply["accessToken"].AsString(), device};
    }

    // Posts to the full path as the given player. Values are escaped because some are themselves
    // paths with a query, such as "me/friends?after=", or JSON; the field names are plain and go
    // in as they are.
    Json Social(const Player& player, const std::string& path,
                const std::vector<std::pair<std::string, std::string>>& fields) const {
        std::string form;
        for (const auto& [name, value] : fields)
            form += (form.empty() ? "" : "&") + name + "=" + Strings::UrlEscape(value);
        return Post(path, form, player.token).json;
    }

    // Opens a second connection to the running server's database for the length of the call. The
    // player must have logged in before, since the account that Find returns is used at once.
    std::string CodeOf(const Player& player) const {
        devserver::Store store(TestFolder() + "/server/server.db");
        return store.accounts.Find(player.id)->referralCode;
    }
};

TEST_F(FriendsMailServerTest, FriendsAreKnownBothWaysAndLivesGoOnlyBetweenThemAsTheTokensPlayer) {
    const Player ann = SignIn("dev-ann", "1001", "Ann");
    const Player bob = SignIn("dev-bob", "1002", "Bob");
    const Player eve = SignIn("dev-eve", "1003", "Eve");

    // The simulated network knows everyone who signed in with it.
    const Json page =
        Social(ann, "/social/query", {{"account_id", "1001"}, {"path", "me/friends?after="}, {"method", "GET"}});
    // Three have signed in, and the one who asks is left out: Bob and Eve remain.
    ASSERT_EQ(page["data"].Size(), 2);

    EXPECT_TRUE(Succeeded(Call(ann, "friend_add_facebook_friends", {{"friend_fb_ids", R"(["1002"])"}})));
    // Friends are added by their social id but listed by account id, as text. Ann's one call fills
    // Bob's list too.
    EXPECT_EQ(Call(ann, "friend_get_all")["data"].Write(), Format(R"(["{}"])", bob.id));
    EXPECT_EQ(Call(bob, "friend_get_all")["data"].Write(), Format(R"(["{}"])", ann.id));
    // An entry must be an id as a whole; text that merely begins with one is refused.
    EXPECT_FALSE(Succeeded(Call(ann, "friend_add_facebook_friends", {{"friend_fb_ids", R"(["1002 OR 1"])"}})));

    // Ann asks as herself whatever the payload and the form say; Eve is no friend and hears nothing.
    const Json asked =
        Social(ann, "/social/app_request",
               {{"to", "1002,1003"}, {"message", "hi"}, {"data", R"({"type":"ask_lives","userId":99})"}});
    // Eve's 1003 is dropped from the recipients, and the request still goes to Bob.
    EXPECT_EQ(asked["to"].Write(), R"(["1002"])");
    // The form names Ann's account, but the token is Eve's, and she is no friend of Bob.
    const Json forged = Social(eve, "/social/app_request", {{"account_id", "1001"}, {"to", "1002"}, {"data", "{}"}});
    EXPECT_FALSE(Succeeded(forged));
    const Json requests = Social(bob, "/social/query", {{"path", "me/apprequests?limit=1000"}, {"method", "GET"}});
    ASSERT_EQ(requests["data"].Size(), 1);
    const Json& request = requests["data"].Items()[0];
    EXPECT_EQ(request["from"]["id"].AsString(), "1001");
    EXPECT_EQ(request["from"]["name"].AsString(), "Ann");
    // Ann sent 99 as userId; the server put her own account id in its place.
    EXPECT_EQ(Json::Parse(request["data"].AsString())["userId"].AsLong(), ann.id);

    // A life a day from one friend to another.
    for (int i = 0; i < 2; ++i) {
        Social(bob, "/social/app_request", {{"to", "1001"}, {"data", R"({"type":"send_lives","userId":0})"}});
    }
    // Bob sent twice on the same day, yet one request waits for Ann.
    EXPECT_EQ(Social(ann, "/social/query", {{"path", "me/apprequests"}, {"method", "GET"}})["data"].Size(), 1);

    // Only the recipient may delete a request.
    const std::string id = request["id"].AsString();
    // A refusal carries no boolean success at all, so the type is tested and not the value. Eve
    // has to try before Bob, while the request still exists.
    EXPECT_FALSE(Social(eve, "/social/query", {{"path", id}, {"method", "DELETE"}})["success"].IsBool());
    EXPECT_TRUE(Social(bob, "/social/query", {{"path", id}, {"method", "DELETE"}})["success"].AsBool());
}

TEST_F(FriendsMailServerTest, AnInviteAndAReferralCodePayOneAccountAgainAndNeverOnesOwnOrAnothers) {
    const Player ann = LogIn("dev-ann", "Ann");
    const Player bob = LogIn("dev-bob", "Bob");
    const Player carl = LogIn("dev-carl", "Carl");
    const std::string annCode = CodeOf(ann);

    // An account cannot name itself as its inviter.
    EXPECT_FALSE(Succeeded(Call(ann, "invite_set_invite_me", {{"ref_code", annCode}})));
    EXPECT_FALSE(Succeeded(Call(bob, "invite_set_invite_me", {{"ref_code", "zz' OR 1"}})));
    EXPECT_TRUE(Succeeded(Call(bob, "invite_set_invite_me", {{"ref_code", annCode}})));
    // The inviter is set once: even the same code is refused the second time.
    EXPECT_FALSE(Succeeded(Call(bob, "invite_set_invite_me", {{"ref_code", annCode}})));
    EXPECT_EQ(Call(bob, "invite_get_invite_me", {{"ref_code", annCode}})["data"]["name"].AsString(), "Ann");

    EXPECT_EQ(Call(ann, "invite_get_my_invited")["data"].Write(), Format("[{}]", bob.id));
    // Ann lists herself beside Bob. With ids 2 for Bob and 1 for Ann the claim is "[2,1]" and the
    // answer "[2]", because she did not invite herself.
    const std::string claim = Format("[{},{}]", bob.id, ann.id);
    EXPECT_EQ(Call(ann, "invite_claim_reward", {{"list_invited", claim}})["data"].Write(), Format("[{}]", bob.id));
    // Asked again, as a phone does whose first answer a quit lost, the same friend; nobody else's.
    EXPECT_EQ(Call(ann, "invite_claim_reward", {{"list_invited", claim}})["data"].Write(), Format("[{}]", bob.id));
    EXPECT_EQ(Call(carl, "invite_claim_reward", {{"list_invited", claim}})["data"].Write(), "[]");
    // This list holds the invited friends not yet claimed, so it is empty now, although repeating
    // the claim still returned Bob.
    EXPECT_EQ(Call(ann, "invite_get_my_invited")["data"].Write(), "[]");

    // Bob has already accepted Ann's invite, but the referral is kept apart from it, and 0 means
    // that none has been claimed.
    EXPECT_EQ(Call(bob, "user_ref_get")["data"]["user_ref_id"].AsInt(), 0);
    // The cases run in order and build on each other: Bob's code with spaces around it ties him to
    // Ann, which is why the next one pays again and Carl's code is refused.
    const struct {
        const Player& player;
        // Held by value, because CodeOf returns a temporary that would be gone before the loop
        // runs.
        std::string code;
        bool pays;
    } cases[] = {{ann, annCode, false},
                 {bob, "nonsense", false},
                 {bob, " " + annCode + " ", true},
                 // The same code again pays the same once-granted reward; another code is refused.
                 {bob, annCode, true},
                 {bob, CodeOf(carl), false},
                 {carl, annCode, true},
                 {carl, CodeOf(bob), false}};
    for (const auto& [player, code, pays] : cases) {
        const Json reply = Call(player, "user_ref_claim", {{"user_ref_id", code}});
        EXPECT_EQ(Succeeded(reply), pays) << code;
        if (pays && Succeeded(reply)) EXPECT_EQ(reply["data"].Items()[0]["quantity"].AsInt(), 20);
    }
    // Carl's refused code left Bob's referral with Ann.
    EXPECT_EQ(Call(bob, "user_ref_get")["data"]["user_ref_id"].AsLong(), ann.id);
}

TEST_F(FriendsMailServerTest, MailIsReadClaimedOnceAndRefusedOnceExpired) {
    const Player ann = LogIn("dev-ann");
    const Player bob = LogIn("dev-bob");
    // Between them the four cover a mail without a gift, one with a gift, one whose expiry has
    // already passed, and one addressed to Ann alone.
    const Json mails = Json::MakeArray({
        Json{{"title", "News"}, {"email_type", 0}},
        Json{{"title", "Gems"}, {"email_type", 1}, {"gift", R"([{"type":1,"quantity":5}])"}},
        Json{{"title", "Late"}, {"email_type", 1}, {"gift", "[]"}, {"expire_in", -5}},
        Json{{"title", "Set"}, {"email_type", 4}, {"gift", R"({"reward":[]})"}, {"to", ann.id}},
    });
    const Json sent = Post("/dev/mail", mails.Write()).json;
    ASSERT_TRUE(Succeeded(sent)) << sent.Write();
    // Turns a position in the posted array into the server's id, relying on the reply listing the
    // ids in the same order.
    const auto id = [&](int i) { return std::to_string(sent["data"].Items()[i].AsLong()); };

    // The expired mail is still listed. Bob has one fewer because the last is addressed to Ann.
    EXPECT_EQ(Call(ann, "email_user_get_new")["data"].Size(), 4);
    EXPECT_EQ(Call(bob, "email_user_get_new")["data"].Size(), 3);

    EXPECT_TRUE(Succeeded(Call(ann, "email_user_read_new", {{"email_id", id(0)}, {"is_for_all", "1"}})));
    EXPECT_EQ(Call(ann, "email_user_get_new")["data"].Items()[0]["is_read"].AsInt(), 1);
    // The mail is shared, but its read mark is kept for each account, and so is the claim below.
    EXPECT_EQ(Call(bob, "email_user_get_new")["data"].Items()[0]["is_read"].AsInt(), 0);

    EXPECT_TRUE(Succeeded(Call(ann, "email_user_claim_gift_new", {{"email_id", id(1)}})));
    EXPECT_FALSE(Succeeded(Call(ann, "email_user_claim_gift_new", {{"email_id", id(1)}})));
    EXPECT_TRUE(Succeeded(Call(bob, "email_user_claim_gift_new", {{"email_id", id(1)}})));
    EXPECT_EQ(Call(ann, "email_user_claim_gift_new", {{"email_id", id(2)}})["msg"].AsString(), "Expired");
    // This is the news mail, which has no gift to claim.
    EXPECT_FALSE(Succeeded(Call(ann, "email_user_claim_gift_new", {{"email_id", id(0)}})));
    // Bob cannot touch Ann's own mail.
    EXPECT_FALSE(Succeeded(Call(bob, "email_user_claim_force_set_success", {{"email_id", id(3)}})));

    EXPECT_TRUE(Succeeded(Call(ann, "email_user_claim_force_set_success", {{"email_id", id(3)}})));
    // Four less the two claimed: the news stays although it was read, and the late mail although
    // it has expired.
    EXPECT_EQ(Call(ann, "email_user_get_new")["data"].Size(), 2);
    // The gift travels as text, and the server checks that it parses before it takes the mail.
    EXPECT_FALSE(Succeeded(Post("/dev/mail", R"({"email_type":1,"gift":"[not json"})").json));
}

TEST_F(FriendsMailServerTest, AGiftCodeIsConfirmedByTheServersOwnLinkAndPaysOnlyItsAccount) {
    const Player ann = LogIn("dev-ann");
    const Player bob = LogIn("dev-bob");
    EXPECT_FALSE(Succeeded(Call(ann, "email_gift_code_send_email_v2", {{"email", "not an address"}})));
    ASSERT_TRUE(
        Succeeded(Call(ann, "email_gift_code_send_email_v2", {{"email", " ann@example.com "}, {"reset_claim", "1"}})));
    // The request alone is not enough; the link has to be opened first.
    EXPECT_FALSE(Succeeded(Call(ann, "email_gift_code_claim_success_v2")));

    const std::string outbox = Files::Read(TestFolder() + "/server/outbox.jsonl");
    // The outbox holds one JSON letter a line. The first is Ann's, so the malformed address before
    // it wrote none, and the spaces around hers are gone.
    const Json letter = Json::Parse(outbox.substr(0, outbox.find('\n')));
    EXPECT_EQ(letter["to"].AsString(), "ann@example.com");
    const std::string link = letter["confirm_link"].AsString();
    // Cuts off the scheme and host, since Get is given a path.
    const std::string path = link.substr(link.find("/gift_code/"));
    EXPECT_EQ(Get(path).status, 200);
    // The link works once; opened again it is unknown, like the made-up code below.
    EXPECT_EQ(Get(path).status, 404);
    EXPECT_EQ(Get("/gift_code/confirm?code=nothing").status, 404);

    EXPECT_TRUE(Succeeded(Call(ann, "email_gift_code_claim_success_v2")));
    // The same yes again for Ann, whose phone pays it once by its own record; none for Bob.
    EXPECT_TRUE(Succeeded(Call(ann, "email_gift_code_claim_success_v2")));
    EXPECT_FALSE(Succeeded(Call(bob, "email_gift_code_claim_success_v2")));
    // The address belongs to Ann now.
    EXPECT_TRUE(
        Call(bob, "email_gift_code_send_email_v2", {{"email", "ann@example.com"}})["data"]["show_msg"].IsString());
}

TEST_F(FriendsMailServerTest, ATeamMatesHelpArrivesInTheInboxAsAGiftOnce) {
    const Player ann = LogIn("dev-ann");
    {
        // The block closes this connection to the database before the server is asked for the
        // mail.
        devserver::Store store(TestFolder() + "/server/server.db");
        store.mail.Post({.accountId = ann.id,
                         .kind = "team_help",
                         .senderId = 0,
                         .content = {{"type", "heart"}, {"quantity", 1}, {"sender_name", "Bob"}},
                         .sent = "2024/06/12 12:00:00"});
    }
    const Json list = Call(ann, "email_user_get_new")["data"];
    ASSERT_EQ(list.Size(), 1);
    const Json& mail = list.Items()[0];
    EXPECT_EQ(mail["email_type"].AsInt(), 1);
    // The stored content says "heart", and the server turns it into the gift list that a client
    // reads, where a heart has type 10.
    EXPECT_EQ(Json::Parse(mail["gift"].AsString()).Items()[0]["type"].AsInt(), 10);
    const std::string id = std::to_string(mail["id"].AsLong());
    EXPECT_TRUE(Succeeded(Call(ann, "email_user_claim_gift_new", {{"email_id", id}})));
    EXPECT_FALSE(Succeeded(Call(ann, "email_user_claim_gift_new", {{"email_id", id}})));
    // A claimed help mail leaves the inbox, as other claimed gifts do.
    EXPECT_EQ(Call(ann, "email_user_get_new")["data"].Size(), 0);
}

}  // namespace
