/*
 * Plays each competition as a chain of scripted launches over one player folder and one server, so
 * every launch goes on from what the one before it left, and their order matters. Between launches
 * the tests move the clock, add score or make the server fail. Each stage is judged from two
 * sides: the gem balances printed in the run's log, and the rows in the server's database.
 */
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/io/files.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"

// A player past the seafood shack's tenth level, against a development server that runs its tournaments and races: the
// tournament from its introduction to its end reward, and a race from its join to its end gift.
namespace {

const std::string kScripts = "tests/journeys/competitions/online";
constexpr int kGems = 25;

class CompetitionsJourney : public ::testing::Test {
protected:
    static void PrepareSave(const std::string& folder) { PrepareSaveAtTheCompetitions(folder, kGems); }

    // The tests take an empty result as success; any other text is shown by the failed assertion.
    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), player, SourcePath(Files::Join(kScripts, script)));
    }

    // The log lies beside the player's folder and is named after the script: "race_end.drive"
    // gives "player-race_end.log".
    std::string Log(const std::string& script) const {
        return Files::Read(player + "-" + Files::FileNameWithoutExtension(script) + ".log");
    }

    // The gems of each `pref cr_i` of the run, in order.
    std::vector<int> StoredGems(const std::string& script) const {
        const std::string log = Log(script);
        std::vector<int> gems;
        // The mark is five characters long, so the number starts at `at + 5`, and atoi stops at
        // the first character that is no digit. A log without the mark gives an empty list, which
        // the tests' size checks catch.
        for (std::size_t at = log.find("\"pg\":"); at != std::string::npos; at = log.find("\"pg\":", at + 1)) {
            gems.push_back(std::atoi(log.c_str() + at + 5));
        }
        return gems;
    }

    // Opens the database file anew at each call, so a check reads what the last launch left there.
    // The path must match the server's data folder below.
    devserver::Store Store() const { return devserver::Store(Files::Join(TestFolder(), "server/server.db")); }

    const std::string player = Files::Join(TestFolder(), "player");
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server"), .competitions = true}};
};

}  // namespace

TEST_F(CompetitionsJourney, ATournamentFromItsIntroductionToItsRankReward) {
    PrepareSave(player);
    ASSERT_EQ(Launch("tournament_intro.drive"), "");
    ASSERT_EQ(Launch("tournament_win.drive"), "");

    std::int64_t eventId = 0, accountId = 0;
    int score = 0;
    {
        // The block ends this handle before the next launch. The ids outlive it, to find the same
        // record later.
        devserver::Store store = Store();
        const auto rows = store.database.Run("SELECT event, account, rest, score FROM tournament_records");
        ASSERT_EQ(rows.size(), 1u) << "the player has one record";
        // Columns come as text in the order of the SELECT: event, account, restaurant, score. A
        // score of 24, say, is topped up by 36 to reach 60, and one of 60 or more is left alone.
        eventId = std::stoll(rows[0][0]);
        accountId = std::stoll(rows[0][1]);
        score = std::stoi(rows[0][3]);
        EXPECT_EQ(rows[0][2], "6") << "bound to the newest restaurant";
        EXPECT_GT(score, 0) << "the won level scored";
        // The rest of the join score, as more wins would bring.
        if (score < 60) store.competitions.AddTournamentScore(eventId, accountId, 60 - score);
    }
    ASSERT_EQ(Launch("tournament_join.drive"), "");
    const std::vector<int> joined = StoredGems("tournament_join.drive");
    ASSERT_EQ(joined.size(), 1u);
    // 25 gems at the start and 10 for joining make 35.
    EXPECT_EQ(joined[0], kGems + 10) << "the join reward is booked with the claim, before its box opens";
    EXPECT_TRUE(Store().competitions.Record(eventId, accountId)->unlocked);

    Clock::JumpWallClock(3 * 24 * 3600);
    ASSERT_EQ(Launch("tournament_end.drive"), "");
    const std::vector<int> ended = StoredGems("tournament_end.drive");
    ASSERT_EQ(ended.size(), 1u);
    // Only a rise is asked for, since the amount goes with the place reached.
    EXPECT_GT(ended[0], joined[0]) << "the place's reward is booked with the claim, before its box flies";
    EXPECT_TRUE(Store().competitions.Record(eventId, accountId)->claimed);
    ASSERT_EQ(Launch("tournament_after.drive"), "");
    EXPECT_EQ(StoredGems("tournament_after.drive"), std::vector<int>{ended[0]}) << "paid once";
}

TEST_F(CompetitionsJourney, ARaceFromItsJoinThroughAnOutageToItsEndGift) {
    PrepareSave(player);
    ASSERT_EQ(Launch("race_join.drive"), "");
    // Queries again at each call, so the same expression gives the score before and after the
    // outage.
    const auto entries = [this] { return Store().database.Run("SELECT race, account, score FROM race_entries"); };
    ASSERT_EQ(entries().size(), 1u) << "the race was joined";
    const int first = std::stoi(entries()[0][2]);
    EXPECT_GT(first, 0) << "the won level scored the race";

    // The server refuses every try of the level's own score and of the first commits; then it answers again.
    server.Inject("/KitchenRival/event_kr_add_multi", devserver::Fault::Fail, 6);
    ASSERT_EQ(Launch("race_offline.drive"), "");
    const std::string log = Log("race_offline.drive");
    const std::size_t kept = log.find("kr_scores");
    ASSERT_NE(kept, std::string::npos);
    EXPECT_NE(log.find("\"event_id\"", kept), std::string::npos) << "the score waited on the device";
    EXPECT_NE(log.rfind("[]"), std::string::npos) << "and left it once committed";
    const int second = std::stoi(entries()[0][2]);
    EXPECT_GT(second, first) << "the commit reached the server";

    // The ids are read before the clock moves, to look up this same entry after the claim.
    const std::int64_t raceId = std::stoll(entries()[0][0]);
    const std::int64_t accountId = std::stoll(entries()[0][1]);
    Clock::JumpWallClock(2 * 24 * 3600);
    ASSERT_EQ(Launch("race_end.drive"), "");
    const std::vector<int> gems = StoredGems("race_end.drive");
    // The script prints the balance twice, and the pair shows that opening the box adds nothing to
    // what the claim paid.
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_GT(gems[0], kGems) << "the gift is booked with the claim, whatever row is on the screen";
    EXPECT_EQ(gems[1], gems[0]) << "its box only shows it";
    EXPECT_TRUE(Store().competitions.Entry(raceId, accountId)->claimed);
    ASSERT_EQ(Launch("race_after.drive"), "");
    EXPECT_EQ(StoredGems("race_after.drive"), std::vector<int>{gems[0]}) << "paid once";
}
