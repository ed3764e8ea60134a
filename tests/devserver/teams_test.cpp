/*
 * Checks the server's team routes, from joining, managing and leaving to searching and claiming
 * gifts, with one player who owns a team and another who has joined it. Requests act for the
 * player whose token they carry, and results are read back from the replies, from team_me, or from
 * the dump at /dev/teams, whose recent lines record who came and went. The fixture's own join
 * leaves such a line, so tests that count or list the lines have to include it. Team rules belong
 * to the whole process and are put back after each test.
 */
#include "devserver/game_server.h"
#include "devserver/routes/team_records.h"

namespace {

using namespace engine;

class TeamsTest : public GameServerTest {
protected:
    // The join is checked with EXPECT because GoogleTest's ASSERT macros return from the function,
    // which a constructor does not allow.
    TeamsTest() {
        owner = LogIn("owner-phone", "Olga");
        member = LogIn("member-phone", "Milo");
        team = Found(owner, "Copper Pots");
        EXPECT_TRUE(Succeeded(Call(member, "team_join", {{"team_id", Id()}, {"confirmed", "1"}})));
    }
    // A test that changes the rules changes them for the server's whole process.
    ~TeamsTest() override { devserver::SetRules({}); }

    std::string Id() const { return std::to_string(team); }

    // Gives null for a player without a team, which tests use to see that someone was removed. A
    // player whose request is still waiting does get the team, with join_status 1 instead of 0.
    // The team comes as JSON inside a string and is parsed here.
    Json MyTeam(const Player& player) const {
        const Json data = Call(player, "team_me")["data"];
        return data.Has("team_info") ? Json::Parse(data["team_info"].AsString()) : Json();
    }

    Player owner;
    Player member;
    std::int64_t team = 0;
};

TEST_F(TeamsTest, TheTokenNotTheFormSaysWhoActs) {
    // An unknown token and an empty one are both turned away with HTTP status 401, whereas the
    // refusals below arrive as a status inside the JSON reply.
    EXPECT_EQ(Post("/apix/team_me", "", "forged").status, 401);
    EXPECT_EQ(Post("/apix/team_me", "", "").status, 401);

    // The bare forms name the actor; naming the owner does not make a member the owner.
    const Json posing = Call(member, "team_kick_member",
                             {{"team_id", Id()}, {"user_id", std::to_string(owner.id)}, {"moderator_user_id", "0"}});
    EXPECT_EQ(posing["status"].AsInt(), 1);
    EXPECT_EQ(posing["data"]["need_relogin"].AsInt(), 1);

    const Json deletion =
        Post("/apix/user_delete_account%20", "user_id=" + std::to_string(owner.id), member.token).json;
    EXPECT_EQ(deletion["status"].AsInt(), 1);
    // The owner still has the team, so the deletion touched neither their account nor their
    // membership.
    EXPECT_EQ(MyTeam(owner)["owner_id"].AsLong(), owner.id);
}

TEST_F(TeamsTest, OnlyTheOwnerAndModeratorsManage) {
    const Player third = LogIn("third-phone");
    ASSERT_TRUE(Succeeded(Call(third, "team_join", {{"team_id", Id()}})));
    // Here user_id is the actor's own id, so a refusal comes from the actor's role or the target
    // and not from the mismatch that the test above provokes.
    const auto act = [&](const Player& actor, const char* path, const Player& target) {
        return Succeeded(Call(actor, path,
                              {{"team_id", Id()},
                               {"user_id", std::to_string(actor.id)},
                               {"moderator_user_id", std::to_string(target.id)}}));
    };
    // Sends a new name and a description with markup and two control characters. The checks after
    // the owner's edit expect the name to stay, the markup to be kept as text and the control
    // characters to be gone.
    const auto edit = [&](const Player& actor) {
        return Call(actor, "team_edit",
                    {{"team_id", Id()},
                     {"team_name", "Renamed"},
                     {"team_type", "1"},
                     {"team_description", "New <b>words</b>\x01\u0085"},
                     {"team_avatar_id", "3"},
                     {"require_star", "5"}});
    };

    EXPECT_FALSE(act(member, "team_kick_member", third));
    EXPECT_FALSE(act(member, "team_assign_moderator", third));
    EXPECT_FALSE(Succeeded(edit(member)));
    // The refused edit asked for type 1; the type is still 0, so nothing of it was stored.
    EXPECT_EQ(MyTeam(owner)["type"].AsInt(), 0);

    EXPECT_TRUE(Succeeded(edit(owner)));
    const Json edited = MyTeam(owner);
    EXPECT_EQ(edited["name"].AsString(), "Copper Pots");
    EXPECT_EQ(edited["description"].AsString(), "New <b>words</b>");
    EXPECT_EQ(edited["type"].AsInt(), 1);

    EXPECT_TRUE(act(owner, "team_assign_moderator", member));
    EXPECT_FALSE(act(owner, "team_assign_moderator", owner));
    // A moderator removes plain members, but neither the owner nor another moderator.
    EXPECT_FALSE(act(member, "team_kick_member", owner));
    // The third player is made a moderator just for the refusal that follows, then set back to a
    // plain member so that the same kick succeeds. The order of these four calls matters.
    EXPECT_TRUE(act(owner, "team_assign_moderator", third));
    EXPECT_FALSE(act(member, "team_kick_member", third));
    EXPECT_TRUE(act(owner, "team_unassign_moderator", third));
    EXPECT_TRUE(act(member, "team_kick_member", third));
    EXPECT_TRUE(MyTeam(third).IsNull());
}

TEST_F(TeamsTest, AtMostTwoModerators) {
    std::vector<Player> players;
    for (const char* device : {"a", "b", "c"}) {
        players.push_back(LogIn(device));
        ASSERT_TRUE(Succeeded(Call(players.back(), "team_join", {{"team_id", Id()}})));
    }
    // Keeps the outcome of each try in order, so the comparison shows that the first two are
    // accepted and the third is refused, not merely that two succeeded.
    std::vector<bool> assigned;
    for (const Player& player : players) {
        assigned.push_back(Succeeded(Call(owner, "team_assign_moderator",
                                          {{"team_id", Id()}, {"moderator_user_id", std::to_string(player.id)}})));
    }
    EXPECT_EQ(assigned, (std::vector{true, true, false}));
}

TEST_F(TeamsTest, AJoinNeedsRoomAndStars) {
    // Starts from the rules in force and changes the capacity alone. At 2 the fixture's team is
    // already full with its owner and member.
    devserver::TeamRules rules = devserver::Rules();
    rules.capacity = 2;
    devserver::SetRules(rules);
    const Player late = LogIn("late-phone");
    EXPECT_EQ(Call(late, "team_join", {{"team_id", Id()}})["msg"].AsString(), "the team is full");

    const Player founder = LogIn("founder-phone");
    // Type 0 is an open team, and 50 is the number of stars it asks for. The capacity of 2 still
    // applies, which leaves one place beside the founder.
    const std::int64_t starry = Found(founder, "Star Chefs", 0, 50);
    // One star short of the 50 that the team asks for.
    GiveStars(late, 49);
    EXPECT_FALSE(Succeeded(Call(late, "team_join", {{"team_id", std::to_string(starry)}})));
    GiveStars(late, 50);
    EXPECT_TRUE(Succeeded(Call(late, "team_join", {{"team_id", std::to_string(starry)}})));
    // An open team takes the player in at once: join_status 0 is a member, 1 a request that waits.
    EXPECT_EQ(MyTeam(late)["join_status"].AsInt(), 0);
}

TEST_F(TeamsTest, AClosedTeamLetsInWhomItsManagersAccept) {
    const Player host = LogIn("host-phone");
    const std::int64_t closed = Found(host, "Night Bakers", 1);
    const Player asker = LogIn("asker-phone");
    // The call succeeds on a closed team too, but only files a request, as the join_status below
    // shows. Success alone therefore does not mean membership.
    ASSERT_TRUE(Succeeded(Call(asker, "team_join", {{"team_id", std::to_string(closed)}})));
    EXPECT_EQ(MyTeam(asker)["join_status"].AsInt(), 1);

    const auto answer = [&](const Player& by, const char* path) {
        return Succeeded(
            Call(by, path, {{"team_id", std::to_string(closed)}, {"user_id_request", std::to_string(asker.id)}}));
    };
    // Owning some other team gives no right to answer here. After the host has accepted, the
    // request is used up and a second acceptance fails.
    EXPECT_FALSE(answer(owner, "team_request_accept"));
    EXPECT_TRUE(answer(host, "team_request_accept"));
    EXPECT_FALSE(answer(host, "team_request_accept"));
    EXPECT_EQ(MyTeam(asker)["join_status"].AsInt(), 0);
    // The host and the accepted player.
    EXPECT_EQ(MyTeam(asker)["member"].AsInt(), 2);
}

// A member who asks a closed team leaves their own for it, as the game warned, and waits for its answer.
TEST_F(TeamsTest, AMemberWhoAsksAClosedTeamLeavesTheirOwnForIt) {
    const Player host = LogIn("host-phone");
    const std::int64_t closed = Found(host, "Night Bakers", 1);
    // The member is still in the fixture's team, so the form carries the confirmed flag. The old
    // membership ends at once, although the new team has not answered yet.
    ASSERT_TRUE(Succeeded(Call(member, "team_join", {{"team_id", std::to_string(closed)}, {"confirmed", "1"}})));
    const Json mine = MyTeam(member);
    EXPECT_EQ(mine["id"].AsLong(), closed);
    EXPECT_EQ(mine["join_status"].AsInt(), 1);
    EXPECT_EQ(MyTeam(owner)["member"].AsInt(), 1) << "still counted in the team that they left";
    // A second request to the same team is refused while the first one waits.
    EXPECT_FALSE(Succeeded(Call(member, "team_join", {{"team_id", std::to_string(closed)}})));
}

TEST_F(TeamsTest, TheOwnerLeavingHandsTheTeamOnAndTheLastOneOutEndsIt) {
    ASSERT_TRUE(Succeeded(Call(owner, "team_leave", {{"team_id", Id()}})));
    // The one remaining member inherits the team.
    EXPECT_EQ(MyTeam(member)["owner_id"].AsLong(), member.id);
    ASSERT_TRUE(Succeeded(Call(member, "team_leave", {{"team_id", Id()}})));
    EXPECT_EQ(Call(owner, "team_get_info", {{"team_id", Id()}})["data"].Size(), 0);
    // The name differs from the old team's only in case. Names are compared without regard to
    // case, so this would be refused if the ended team still held its name.
    EXPECT_TRUE(Succeeded(
        Call(owner, "team_create",
             {{"team_name", "copper pots"}, {"team_type", "0"}, {"team_avatar_id", "0"}, {"require_star", "0"}})));
}

// Deleting the account leaves the team as leaving does: a closed team gets an owner who can answer its requests, a
// pending request of the deleted player goes with its line, and a team of one ends, its name free again.
TEST_F(TeamsTest, DeletingTheAccountLeavesTheTeamAsLeavingDoes) {
    const Player host = LogIn("host-phone", "Hana");
    const std::int64_t closed = Found(host, "Night Bakers", 1);
    const Player mate = LogIn("mate-phone");
    const Player asker = LogIn("asker-phone");
    const Player gone = LogIn("gone-phone");
    // All three only file requests. One is accepted, one is left waiting for the next owner, and
    // one disappears with its account.
    for (const Player* player : {&mate, &asker, &gone}) {
        ASSERT_TRUE(Succeeded(Call(*player, "team_join", {{"team_id", std::to_string(closed)}})));
    }
    ASSERT_TRUE(Succeeded(Call(host, "team_request_accept",
                               {{"team_id", std::to_string(closed)}, {"user_id_request", std::to_string(mate.id)}})));
    // The pending player goes first, while the host still owns the team, and the host second, so
    // each deletion is seen by itself.
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", gone.token).json));
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", host.token).json));

    // The accepted mate inherits the team, not the asker who is still waiting.
    EXPECT_EQ(MyTeam(mate)["owner_id"].AsLong(), mate.id);
    const Json accepted = Call(mate, "team_request_accept",
                               {{"team_id", std::to_string(closed)}, {"user_id_request", std::to_string(asker.id)}});
    EXPECT_TRUE(Succeeded(accepted)) << accepted.Write();
    // The new owner and the asker just accepted; neither deleted account is counted.
    EXPECT_EQ(MyTeam(asker)["member"].AsInt(), 2);
    std::vector<int> kinds;
    const Json teams = Json::Parse(Get("/dev/teams").body);
    for (const Json& team : teams.Items()) {
        // The dump also holds the fixture's team, whose lines would spoil the comparison.
        if (team["id"].AsLong() != closed) continue;
        for (const Json& line : team["recent_lines"].Items()) kinds.push_back(line["request_type"].AsInt());
    }
    // The request of the player who deleted the account went with its line, and the host's leaving says so.
    EXPECT_EQ(kinds, (std::vector<int>{devserver::kMemberJoin, devserver::kMemberLeft, devserver::kMemberJoin}));

    // With the member gone the owner is alone, so deleting that account ends the team instead of
    // handing it on.
    ASSERT_TRUE(Succeeded(Call(member, "team_leave", {{"team_id", Id()}})));
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", owner.token).json));
    EXPECT_EQ(Call(member, "team_get_info", {{"team_id", Id()}})["data"].Size(), 0);
    EXPECT_NE(Found(member, "Copper Pots"), 0);
}

TEST_F(TeamsTest, NamesAreUniqueAndSearchTakesTextAsItStands) {
    const Player other = LogIn("other-phone");
    const Json taken =
        Call(other, "team_create",
             {{"team_name", "COPPER POTS"}, {"team_type", "0"}, {"team_avatar_id", "0"}, {"require_star", "0"}});
    EXPECT_NE(taken["msg"].AsString().find("existed"), std::string::npos);
    Found(other, "100% Grill");
    // Returns the names on page 0 in the order of the reply, so a test can compare the whole
    // result.
    const auto found = [&](const std::string& text) {
        std::vector<std::string> names;
        const Json reply = Call(other, "team_search", {{"name", text}, {"page", "0"}});
        for (const Json& row : reply["data"].Items()) {
            names.push_back(row["name"].AsString());
        }
        return names;
    };
    // Both characters are wildcards in an SQL LIKE pattern. Taken as such, either would match both
    // teams; taken as text, the percent sign matches one name and the underscore none.
    EXPECT_EQ(found("%"), (std::vector<std::string>{"100% Grill"}));
    EXPECT_EQ(found("_"), (std::vector<std::string>{}));
    // A part of the name is enough, and case does not matter.
    EXPECT_EQ(found("pots"), (std::vector<std::string>{"Copper Pots"}));
    // 1e999 is beyond the range of a double, and such a page number has to be refused.
    EXPECT_FALSE(Succeeded(Call(other, "team_search", {{"name", "x"}, {"page", "1e999"}})));
}

// The game shows a notice's text as the server sends it, so a member's coming and going must say who.
TEST_F(TeamsTest, AMembersComingAndGoingSaysWhoInTheChat) {
    ASSERT_TRUE(Succeeded(Call(member, "team_leave", {{"team_id", Id()}})));
    std::vector<std::string> notices;
    const Json teams = Json::Parse(Get("/dev/teams").body);
    for (const Json& line : teams.Items().at(0)["recent_lines"].Items()) {
        const int kind = line["request_type"].AsInt();
        if (kind == devserver::kMemberJoin || kind == devserver::kMemberLeft) notices.push_back(line["msg"].AsString());
    }
    // The first notice comes from the join in the fixture, the second from the leaving above. Both
    // carry the name given at login.
    EXPECT_EQ(notices, (std::vector<std::string>{"Milo joined the team.", "Milo left the team."}));
}

TEST_F(TeamsTest, AMembersNewRestaurantBringsAGiftThatEachTeamMateClaimsOnce) {
    // The save maps a restaurant to a string that itself holds JSON, and the whole is then written
    // out as text for the form.
    const auto push = [&](const char* restaurant, bool forced) {
        const Json save = {{restaurant, R"({"ch":{"unlock":1}})"}};
        return Call(member, "user_sync_data",
                    {{"user_id", std::to_string(member.id)},
                     {"is_force_update", forced ? "1" : "0"},
                     {"data_sync", save.Write()}});
    };
    // Three pushes, one gift: the forced one announces nothing, the plain one for res2_i does, and
    // repeating it adds no second gift. The rest_id of 2 below confirms which push it was.
    ASSERT_TRUE(Succeeded(push("res3_i", true)));
    ASSERT_TRUE(Succeeded(push("res2_i", false)));
    ASSERT_TRUE(Succeeded(push("res2_i", false)));

    std::vector<Json> gifts;
    const Json teams = Json::Parse(Get("/dev/teams").body);
    for (const Json& line : teams.Items().at(0)["recent_lines"].Items()) {
        if (line["request_type"].AsInt() == devserver::kNewRestaurant) gifts.push_back(line);
    }
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["dataExt"].AsString(), R"({"rest_id":2})");
    EXPECT_EQ(gifts[0]["user_id"].AsLong(), member.id);

    // One form serves all four claims, so only the caller and the order decide the outcome: the
    // sender is refused, the team mate is paid once, and a player outside the team gets nothing.
    const std::vector<std::pair<std::string, std::string>> claim = {
        {"team_id", Id()}, {"request_id", std::to_string(gifts[0]["request_id"].AsLong())}};
    EXPECT_FALSE(Succeeded(Call(member, "team_claim_system_gift", claim)));
    EXPECT_TRUE(Succeeded(Call(owner, "team_claim_system_gift", claim)));
    EXPECT_FALSE(Succeeded(Call(owner, "team_claim_system_gift", claim)));
    const Player outsider = LogIn("outsider-phone");
    EXPECT_FALSE(Succeeded(Call(outsider, "team_claim_system_gift", claim)));
}

TEST_F(TeamsTest, AWaitBetweenRequestsForHelpEndsOnlyWhenPaidOrWatched) {
    const auto ask = [&] { return Succeeded(Call(member, "team_send_request_heart", {{"team_id", Id()}})); };
    // With is_reset at 0 the call succeeds but the wait goes on; only 1 ends it. The asks between
    // the calls tell the two apart, since both replies report success.
    const auto speedUp = [&](const char* reset) {
        return Succeeded(Call(member, "team_request_wait_speedup",
                              {{"user_id", std::to_string(member.id)}, {"type", "0"}, {"is_reset", reset}}));
    };
    EXPECT_FALSE(speedUp("1"));  // nothing to wait for yet
    EXPECT_TRUE(ask());
    EXPECT_FALSE(ask());
    EXPECT_TRUE(speedUp("0"));
    EXPECT_FALSE(ask());
    EXPECT_TRUE(speedUp("1"));
    EXPECT_TRUE(ask());
    // The owner's token with the member's id is refused, so one player cannot end another's wait.
    EXPECT_FALSE(Succeeded(Call(owner, "team_request_wait_speedup",
                                {{"user_id", std::to_string(member.id)}, {"type", "0"}, {"is_reset", "1"}})));
}

// A member who leaves and joins again and again tells the team only a few times: a few changes go at once, then one
// every few seconds, and the rest are refused with their reason.
TEST_F(TeamsTest, JoiningAndLeavingAreHeldToAPace) {
    // Counts the lines about joining and leaving over all teams in the dump. The comparison yields
    // a bool, which adds 0 or 1.
    const auto notices = [this] {
        int count = 0;
        const Json teams = Json::Parse(Get("/dev/teams").body);
        for (const Json& team : teams.Items()) {
            for (const Json& line : team["recent_lines"].Items()) {
                const int kind = line["request_type"].AsInt();
                count += kind == devserver::kMemberJoin || kind == devserver::kMemberLeft;
            }
        }
        return count;
    };
    // Starts as true because the fixture has already joined the member.
    bool in = true;
    const auto change = [&] {
        const Json reply = Call(member, in ? "team_leave" : "team_join", {{"team_id", Id()}});
        // Flips only after a success, so a refused try is repeated as the same action. Flipping on
        // a refusal would send a join from inside the team, or a leave from outside, and be
        // refused for another reason than the pace.
        if (Succeeded(reply)) in = !in;
        return reply;
    };
    int made = 0;
    std::string refused;
    for (int tries = 0; tries < 200; ++tries) {
        const Json reply = change();
        if (Succeeded(reply)) {
            ++made;
        } else {
            refused = reply["msg"].AsString();
        }
    }
    // Of 200 tries at most four get through. Together with the fixture's join that makes the limit
    // of five notices below, so refused tries leave no line.
    EXPECT_GE(made, 3);
    EXPECT_LE(made, 4);
    EXPECT_EQ(refused, "wait before joining or leaving a team again");
    EXPECT_LE(notices(), 5) << "the joining in the fixture and the changes made";

    // Five seconds free one change and no more: the first try passes and the next is refused
    // again.
    Clock::JumpWallClock(5);
    EXPECT_TRUE(Succeeded(change()));
    EXPECT_FALSE(Succeeded(change()));
}

}  // namespace
