#include <thread>

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/io/files.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"

// Two players on one development server, each on a data folder of their own, past the level at which teams open: one
// founds a team for gems, the other finds it by name and joins it, and asks to join a closed team that accepts.
namespace {

const std::string kScripts = "tests/journeys/teams/online";
constexpr int kGems = 25;

class TeamsJourney : public ::testing::Test {
protected:
    // A save at the deli's tenth level with its lessons done, made in a process of its own as a launch would.
    static void PrepareSave(const std::string& folder) { PrepareSaveAtTheTeams(folder, kGems); }

    // Takes the save's hearts down to `hearts`, as a launch would.
    static void SetHearts(const std::string& folder, int hearts) {
        ChangeSave(folder, [hearts] { DataManager::GetDataCurrency()->SetHeart(hearts); });
    }

    std::string Launch(const std::string& folder, const std::string& script) {
        return LaunchDrive("--server " + server.Url(), folder, SourcePath(Files::Join(kScripts, script)));
    }

    // Every value of that key that the run printed for `pref cr_i`, in order.
    static std::vector<int> Printed(const std::string& folder, const std::string& script, const std::string& key) {
        const std::string log = Files::Read(folder + "-" + Files::FileNameWithoutExtension(script) + ".log");
        std::vector<int> values;
        const std::string marker = "\"" + key + "\":";
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            values.push_back(std::atoi(log.c_str() + at + marker.size()));
        }
        return values;
    }

    // What the run printed for `pref cr_i`: the gems it stores.
    static int StoredGems(const std::string& folder, const std::string& script) {
        const std::string log = Files::Read(folder + "-" + Files::FileNameWithoutExtension(script) + ".log");
        const std::size_t at = log.rfind("\"pg\":");
        if (at == std::string::npos) return -1;
        return std::atoi(log.c_str() + at + 5);
    }

    const std::string founder = Files::Join(TestFolder(), "founder");
    const std::string joiner = Files::Join(TestFolder(), "joiner");
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server"), .bots = true}};
};

}  // namespace

TEST_F(TeamsJourney, OnePlayerFoundsATeamAndAnotherFindsAndJoinsIt) {
    PrepareSave(founder);
    PrepareSave(joiner);

    ASSERT_EQ(Launch(founder, "found_team.drive"), "");
    EXPECT_EQ(StoredGems(founder, "found_team.drive"), kGems - 10) << "the team's price, taken once";

    ASSERT_EQ(Launch(joiner, "join_open_team.drive"), "");
    const Json social = Json::Parse(Files::Read(SourcePath("assets/tables/table_social.json")));
    EXPECT_EQ(StoredGems(joiner, "join_open_team.drive"),
              kGems + social["rewardJoinTeam"].Items().front()["quantity"].AsInt())
        << "a first team's gift, paid once";
}

TEST_F(TeamsJourney, APlayerAsksAClosedTeamAndItsModeratorLetsThemIn) {
    PrepareSave(joiner);
    ASSERT_EQ(Launch(joiner, "ask_closed_team.drive"), "");
    // The server's bots answer requests on its clock, which runs in this process.
    Clock::JumpWallClock(60);
    ASSERT_EQ(Launch(joiner, "let_in.drive"), "");
}

// A member meets the running team quest on the map: its introduction once, then its button with the time left.
TEST_F(TeamsJourney, AMemberMeetsTheRunningTeamQuestOnTheMap) {
    PrepareSave(founder);
    ASSERT_EQ(Launch(founder, "found_team.drive"), "");
    ASSERT_EQ(Launch(founder, "team_quest_button.drive"), "");

    // The team scored, and the quest ended on the server's clock.
    {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        const auto team = store.teams.FindByName("Spoon Club");
        ASSERT_TRUE(team);
        const auto placed = store.database.Run("SELECT quest FROM quest_entries WHERE team = ?", {team->id});
        ASSERT_EQ(placed.size(), 1u) << "the team took its place in the running quest";
        store.quests.AddScore(std::stoll(placed[0][0]), team->id, team->ownerId, 40);
    }
    Clock::JumpWallClock(2 * 24 * 3600 + 3600);

    ASSERT_EQ(Launch(founder, "team_quest_claim.drive"), "");
    const int paid = StoredGems(founder, "team_quest_claim.drive");
    EXPECT_GT(paid, kGems - 10) << "the reward is booked with the claim, not with the box";
    ASSERT_EQ(Launch(founder, "team_quest_after_claim.drive"), "");
    EXPECT_EQ(StoredGems(founder, "team_quest_after_claim.drive"), paid) << "paid once";
}

// With both in the team, each has the chat open at once: a line of one shows at the other's as it is sent, and a
// request for lives is answered once.
TEST_F(TeamsJourney, TwoMembersChatAndOneHelpsTheOther) {
    PrepareSave(founder);
    PrepareSave(joiner);
    ASSERT_EQ(Launch(founder, "found_team.drive"), "");
    ASSERT_EQ(Launch(joiner, "join_open_team.drive"), "");

    std::string guest;
    std::thread second([&] { guest = Launch(joiner, "chat_guest.drive"); });
    const std::string host = Launch(founder, "chat_host.drive");
    second.join();
    ASSERT_EQ(host, "");
    ASSERT_EQ(guest, "");
    ASSERT_EQ(Launch(founder, "chat_helped.drive"), "");

    // The help arrives in the asker's inbox as a life, claimed once.
    SetHearts(founder, 4);
    ASSERT_EQ(Launch(founder, "claim_help_mail.drive"), "");
    const std::vector<int> hearts = Printed(founder, "claim_help_mail.drive", "ht");
    ASSERT_EQ(hearts.size(), 2u);
    EXPECT_EQ(hearts[0], 4);
    EXPECT_EQ(hearts[1], 5);
    ASSERT_EQ(Launch(founder, "claim_help_mail_again.drive"), "");
    EXPECT_EQ(Printed(founder, "claim_help_mail_again.drive", "ht"), std::vector<int>{hearts[1]});
}

// The server's bot members talk on its clock: a player who joins their team finds their lines in the chat.
TEST_F(TeamsJourney, ABotTeamTalksInTheChat) {
    PrepareSave(joiner);
    ASSERT_EQ(Launch(joiner, "join_bot_team.drive"), "");
    Clock::JumpWallClock(600);
    ASSERT_EQ(Launch(joiner, "bot_chat.drive"), "");

    // The bots answer a request for lives, one a turn; once it is full, gems end the wait for the next.
    ASSERT_EQ(Launch(joiner, "ask_bots.drive"), "");
    for (int turn = 0; turn < 4; ++turn) {
        Clock::JumpWallClock(25);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const int before = StoredGems(joiner, "join_bot_team.drive");
    ASSERT_EQ(Launch(joiner, "speed_up.drive"), "");
    const int left = StoredGems(joiner, "speed_up.drive");
    EXPECT_GE(left, 0);
    EXPECT_LT(left, before) << "the speed-up's gems, taken once";
}

// The owner names a moderator and takes the role back, removes the member and edits the team; the member comes back
// and leaves of their own accord. The server's copy agrees at each step's end.
TEST_F(TeamsJourney, TheOwnerModeratesAndEditsTheTeamAndAMemberLeaves) {
    PrepareSave(founder);
    PrepareSave(joiner);
    ASSERT_EQ(Launch(founder, "found_team.drive"), "");
    ASSERT_EQ(Launch(joiner, "join_open_team.drive"), "");
    ASSERT_EQ(Launch(founder, "owner_moderates.drive"), "");
    devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
    const auto team = store.teams.FindByName("Spoon Club");
    ASSERT_TRUE(team);
    EXPECT_EQ(team->description, "We bake at dawn.");
    EXPECT_EQ(store.teams.CountMembers(team->id), 1);

    ASSERT_EQ(Launch(joiner, "rejoin_and_leave.drive"), "");
    EXPECT_EQ(store.teams.CountMembers(team->id), 1) << "the member left";
}
