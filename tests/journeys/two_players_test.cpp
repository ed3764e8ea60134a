#include <regex>

#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/net/http.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"
#include "harness/server_copy.h"
#include "platform/desktop/simulated_account.h"

// Two new-ish players on one development server with its bots, each on a data folder of their own and launching in
// turn: Ann signs in with the social network, founds a team and sends her invitation link; Bob opens the game from it
// on his new device, signs in and joins her team. They chat, Bob answers Ann's request for lives and sends her a life
// as a friend, and Ann takes both and the reward for the friend whom her link brought. Each ends with the server's copy
// of the save equal to the device's.
namespace {

const std::string kScripts = "tests/journeys/two_players/online";
constexpr int kGems = 25;
constexpr int kHearts = 3;

class TwoPlayers : public ::testing::Test {
protected:
    TwoPlayers() {
        for (const std::string& folder : {ann, bob}) PrepareSave(folder);
    }

    // A save at the deli's tenth level, where teams open, with its lessons done and a few hearts short.
    static void PrepareSave(const std::string& folder) {
        PrepareSaveAtTheTeams(folder, kGems, [] {
            // Hearts short, with their refill under way as lost levels leave it.
            while (HeartController::GetCurrentHeart() > kHearts) HeartController::SubHeart();
        });
    }

    // Gives what went wrong in the run, or nothing. The development server answers every request, so one that failed
    // was the game's fault.
    std::string Launch(const std::string& folder, const std::string& script, const std::string& link = {}) {
        std::string options = "--server " + server.Url();
        if (!link.empty()) options += " --link '" + link + "'";
        std::string complaint = LaunchDrive(options, folder, SourcePath(Files::Join(kScripts, script)));
        for (const std::string& line : Strings::Split(Log(folder, script), '\n')) {
            if (line.find("IESendAPI onFailed") != line.npos) complaint += "logged: " + line + "\n";
        }
        // The two folders share the server, whose clock runs in this process: it keeps pace with the later one.
        std::istringstream stored(Files::Read(Files::Join(folder, "drive_clock.txt")));
        std::int64_t ticks = 0;
        stored >> ticks;
        if (ticks > Clock::UtcTicks()) {
            Clock::JumpWallClock(static_cast<double>(ticks - Clock::UtcTicks()) / Clock::kTicksPerSecond);
        }
        const std::string clock = Format("{} {}\n", std::max(ticks, Clock::UtcTicks()), 0);
        for (const std::string& other : {ann, bob}) Files::Write(Files::Join(other, "drive_clock.txt"), clock);
        return complaint;
    }

    static std::string Log(const std::string& folder, const std::string& script) {
        return Files::Read(folder + "-" + Files::FileNameWithoutExtension(script) + ".log");
    }

    // Every value of a currency that the run printed for `pref cr_i`, in order.
    static std::vector<int> Printed(const std::string& folder, const std::string& script, const std::string& key) {
        const std::string log = Log(folder, script);
        std::vector<int> values;
        const std::string marker = "\"" + key + "\":";
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            values.push_back(std::atoi(log.c_str() + at + marker.size()));
        }
        return values;
    }

    static int LastPrinted(const std::string& folder, const std::string& script, const std::string& key) {
        const std::vector<int> values = Printed(folder, script, key);
        return values.empty() ? -1 : values.back();
    }

    // The invitation that the share sheet took from Ann's game.
    std::string SharedLink() const {
        const std::string shared = Files::Read(Files::Join(ann, "social.jsonl"));
        std::smatch link;
        const std::regex invite(R"(velmora://invite\?[^"\s]*)");
        return std::regex_search(shared, link, invite) ? link.str() : "";
    }

    // What differs between the server's copy of the player's save and the device's.
    std::vector<std::string> Differences(const std::string& folder) const {
        return DifferencesFromServer(folder, serverFolder);
    }

    // Each line once, the request for lives answered by Bob alone, no request between the friends left over, and the
    // invitation paid.
    void ExpectTheServerHoldsWhatTheyDid() const {
        devserver::Store store(Files::Join(serverFolder, "server.db"));
        const auto idOf = [&store](const char* name) {
            const auto rows = store.database.Run("SELECT id FROM accounts WHERE full_name = ? AND social_id LIKE '1:%'",
                                                 {std::string(name)});
            return rows.size() == 1 ? rows[0][0] : std::string();
        };
        const std::string annId = idOf("Ann"), bobId = idOf("Bob");
        ASSERT_NE(annId, "");
        ASSERT_NE(bobId, "");
        const auto lines = [&store](const std::string& sender, const std::string& sql) {
            const std::string query = "SELECT " + sql +
                                      " FROM lines JOIN teams ON teams.id = lines.team WHERE teams.name = 'Spoon Club' "
                                      "AND sender = ? ORDER BY request_id";
            return store.database.Run(query.c_str(), {std::stoll(sender)});
        };
        const auto annLines = lines(annId, "msg, accepted_users");
        ASSERT_EQ(annLines.size(), 2u) << "Ann's hello and her request for lives";
        EXPECT_EQ(annLines[0][0], "Hello team!");
        EXPECT_EQ(annLines[1][1], "[\"" + bobId + "\"]") << "answered by Bob, once";
        const auto bobLines = lines(bobId, "msg");
        ASSERT_EQ(bobLines.size(), 2u) << "Bob's arrival and his answer";
        EXPECT_EQ(bobLines[1][0], "Glad to be here!");
        const auto between = store.database.Run(
            "SELECT type FROM app_requests WHERE from_name IN ('Ann', 'Bob') AND to_name IN ('Ann', 'Bob')", {});
        EXPECT_TRUE(between.empty()) << between.size() << " requests left, the first a " << between[0][0];
        const auto invited = store.database.Run("SELECT inviter, claimed FROM player_invitations WHERE account = ?",
                                                {std::stoll(bobId)});
        ASSERT_EQ(invited.size(), 1u);
        EXPECT_EQ(invited[0], (std::vector<std::string>{annId, "1"}));
    }

    const std::string ann = Files::Join(TestFolder(), "ann");
    const std::string bob = Files::Join(TestFolder(), "bob");
    const std::string serverFolder = Files::Join(TestFolder(), "server");
    devserver::Server server{{.dataFolder = serverFolder, .bots = true}};
};

}  // namespace

TEST_F(TwoPlayers, FoundAndJoinATeamHelpEachOtherAndEndWithTheirSavesOnTheServer) {
    // A sign-in reads the friends who signed in before it, and only then; a friends list that was empty then stays shut
    // until the next sign-in. Cid, a friend of both on the network, played on a phone of his before: so each of the two
    // finds a friend at their first sign-in, and later the other, whom the server has made their friend since.
    const HttpRequest before = HttpRequest::Post(server.Url("/apix/user_login_by_cloud_username"),
                                                 Format("device_id=cid-phone&login_type=1&fullname=Cid&username={}",
                                                        platform::SimulatedAccount::Named("social", "Cid").id),
                                                 "application/x-www-form-urlencoded");
    before.Send();
    ASSERT_TRUE(RunUntil([&] { return before.IsDone(); }));
    ASSERT_EQ(Launch(ann, "1_ann_signs_in.drive"), "");
    ASSERT_EQ(Launch(ann, "2_ann_founds.drive"), "");
    EXPECT_EQ(LastPrinted(ann, "2_ann_founds.drive", "pg"), LastPrinted(ann, "1_ann_signs_in.drive", "pg") - 10)
        << "the team's price, taken once";
    ASSERT_EQ(Launch(ann, "3_ann_invites.drive"), "");
    const std::string link = SharedLink();
    ASSERT_NE(link, "") << "the invitation was not shared";

    ASSERT_EQ(Launch(bob, "4_bob_signs_in.drive", link), "");
    ASSERT_EQ(Launch(bob, "5_bob_joins.drive"), "");

    ASSERT_EQ(Launch(ann, "6_ann_asks.drive"), "");
    const std::vector<int> gems = Printed(ann, "6_ann_asks.drive", "pg");
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[1], gems[0] + 10) << "the invitation's reward";
    ASSERT_EQ(Launch(bob, "7_bob_answers.drive"), "");
    ASSERT_EQ(Launch(ann, "8_ann_collects.drive"), "");
    // Before the inbox's claim and after it, and after the friend's life.
    const std::vector<int> hearts = Printed(ann, "8_ann_collects.drive", "ht");
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_EQ(hearts[1], hearts[0] + 1) << "the team mate's life";
    EXPECT_EQ(hearts[2], hearts[1] + 1) << "the friend's life";
    EXPECT_EQ(Printed(ann, "8_ann_collects.drive", "pg").back(), gems[1]) << "the invitation's reward, paid once";

    ExpectTheServerHoldsWhatTheyDid();

    for (const std::string& folder : {ann, bob}) ASSERT_EQ(Launch(folder, "9_sync.drive"), "");
    for (const std::string& folder : {ann, bob}) {
        for (const std::string& difference : Differences(folder)) ADD_FAILURE() << folder << ": " << difference;
    }
}
