
/*
 * Sets up a save just short of the moment under test, plays a script on it against the development
 * server, and checks the event state that the run printed. That state is read back from the log as
 * JSON, by way of Printed, so each script has to print the key that its test asks for. The clock
 * is moved in the fixtures' constructors, before a save is prepared or a script launched.
 */
#include "data/currency/data_currency.h"
#include "data/records/data_event_collection.h"
#include "data/records/data_event_food.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"

// The seasonal events by taps, against a development server whose clock stands in their season: the birthday party
// played from its map button, and the recipe book filled by ordinary wins.
namespace {

const std::string kScripts = "tests/journeys/events/online";

class EventsJourney : public ::testing::Test {
protected:
    // The jump is the distance from now to noon on 10 January 2027, so the tests land on the same
    // moment whatever day they run. Members are built before this body, so the server already
    // exists when the clock moves.
    EventsJourney() {
        // The shipped events run from December to June.
        Clock::JumpWallClock((DateTime(2027, 1, 10, 12) - DateTime::UtcNow()).TotalSeconds());
    }

    // A save at the deli's tenth level with its lessons done, and `prepare` on top, made as a launch would.
    static void PrepareSave(const std::string& folder, const std::function<void()>& prepare = {}) {
        PrepareSaveOnMap(folder, [&prepare] {
            for (const int restaurant : {1, 4}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
            DataManager::SetRestaurantLevels(1, 20);
            DataManager::SetRestaurantLevels(4, 10);
            DataManager::GetDataCurrency()->SetGems(20);
            // Runs last, so that a test can override the levels and gems set above; an empty
            // function is skipped.
            if (prepare) prepare();
        });
    }

    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), player, SourcePath(Files::Join(kScripts, script)));
    }
    // The last value that the run printed for `pref KEY`.
    std::string Printed(const std::string& script, const std::string& key) const {
        const std::string log = Files::Read(player + "-" + Files::FileNameWithoutExtension(script) + ".log");
        const std::string mark = key + " = ";
        // The last match counts, as a script may print the same key several times.
        const std::size_t at = log.rfind(mark);
        if (at == std::string::npos) return {};
        // From the end of the mark to the end of the line: for "k = 12" at 0, the mark takes 4
        // characters and the line ends at 6, which leaves 2, "12". On a last line without a line
        // break, substr stops at the end of the log.
        const std::string value = log.substr(at + mark.size(), log.find('\n', at) - at - mark.size());
        // A value in quotes is a JSON string, and is unescaped so that the caller can parse the
        // JSON it holds. Others are returned as printed.
        return value.starts_with('"') ? Json::Parse(value).AsString() : value;
    }

    const std::string player = Files::Join(TestFolder(), "player");
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server"), .bots = false}};
};

}  // namespace

TEST_F(EventsJourney, TheBirthdayPartyIsPlayedFromItsButton) {
    PrepareSave(player);
    ASSERT_EQ(Launch("party_first_levels.drive"), "");
    const Json progress = Json::Parse(Printed("party_first_levels.drive", "evt_collect"));
    const Json& party = progress["1"];
    EXPECT_EQ(party["level"].AsInt(), 4) << "three wins, a loss and a retried win";
    // Comparing the written array fixes its order too, and a level entered twice would fail.
    EXPECT_EQ(WriteJson(party["ulc"]), "[1,2,3,4]");
    EXPECT_EQ(WriteJson(party["clg"]), "[3]");
}

TEST_F(EventsJourney, TheLastLevelCompletesThePartyAndItsLetterCloses) {
    PrepareSave(player, [] {
        // The state after nine levels, with the gifts of levels 3 and 6 taken, so that the launch
        // has only the last level to play. The gift of level 10 is then the one addition expected.
        DataEventFood& party = *DataManager::GetDataModel().dataEvtFood;
        party.SetLevel(1, 9);
        for (int level = 1; level <= 9; ++level) party.SetUnLockCard(1, level);
        for (int level : {3, 6}) party.SetClaimGiftLevel(1, level);
    });
    ASSERT_EQ(Launch("party_last_level.drive"), "");
    const Json progress = Json::Parse(Printed("party_last_level.drive", "evt_collect"));
    EXPECT_EQ(WriteJson(progress["1"]["clg"]), "[3,6,10]");
}

// Each ingredient one point short of its goal: the ingredient that a win draws completes, whichever it is.
TEST_F(EventsJourney, AnOrdinaryWinFliesAnIngredientIntoTheBookWhichClaimsItAtItsGoal) {
    PrepareSave(player, [] {
        DataEventCollection& book = *DataManager::GetDataModel().eventCollect;
        // The goals are 4 plus the ingredient's id, so 5, 6, 7 and 8. Ingredient 3 starts at 6 and
        // needs one point to reach 7.
        const std::pair<int, int> shortOfGoal[] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}};
        for (const auto& [item, score] : shortOfGoal) book.AddScore(1, item, score);
        book.SetInt("sp1", 1);
    });
    ASSERT_EQ(Launch("book_wins.drive"), "");
    const Json book = Json::Parse(Printed("book_wins.drive", "evt_food"));
    int claimed = 0;
    for (const Json& item : book["1"]["data"].Items()) {
        const int goal = 4 + item["id"].AsInt();
        EXPECT_LE(item["score"].AsInt(), goal) << WriteJson(item);
        if (item["isClaim"].AsInt() == 1) {
            ++claimed;
            EXPECT_EQ(item["score"].AsInt(), goal) << "claimed at its goal";
        }
    }
    // Exactly one claim: none would mean that the goal was missed, and two that an ingredient was
    // claimed without its point.
    EXPECT_EQ(claimed, 1) << WriteJson(book);
}

TEST_F(EventsJourney, WithEveryIngredientInTheDishIsCookedForTheFinalReward) {
    PrepareSave(player, [] {
        DataEventCollection& book = *DataManager::GetDataModel().eventCollect;
        for (int item = 1; item <= 4; ++item) {
            // Fills each ingredient to its goal exactly, 5 for the first and 8 for the fourth, and
            // marks it claimed, so that only the dish is left.
            book.AddScore(1, item, 4 + item);
            book.SetClaim(1, item);
        }
        book.SetInt("sp1", 1);
    });
    ASSERT_EQ(Launch("book_cook.drive"), "");
    const Json book = Json::Parse(Printed("book_cook.drive", "evt_food"));
    const Json& items = book["1"]["data"];
    // The four ingredients and one entry more, with id 100, which cooking the dish adds at the end
    // as claimed.
    ASSERT_EQ(items.Items().size(), 5u);
    EXPECT_EQ(WriteJson(items.Items().back()), R"({"score":0,"isClaim":1,"id":100})");
}

namespace {

// The server moves the shipped season onto its own clock, which stands at the tests' first day.
class SeasonJourney : public EventsJourney {
protected:
    // The base constructor has already moved the clock to 2027, so this second jump goes back, to
    // noon on 12 June 2024.
    SeasonJourney() { Clock::JumpWallClock((DateTime(2024, 6, 12, 12) - DateTime::UtcNow()).TotalSeconds()); }

    // Stands beside the inherited server, with a folder of its own. Launch still points at the
    // inherited one, so a test of the season must pass this server's address itself.
    devserver::Server seasonal{{.dataFolder = Files::Join(TestFolder(), "seasonal"),
                                .seasons = true,
                                .dataPassPhrase = Settings::Get("data_pass_phrase")}};
};

}  // namespace

TEST_F(SeasonJourney, TheServersSeasonBringsThePartyToItsMonth) {
    PrepareSave(player);
    ASSERT_EQ(
        LaunchDrive("--server " + seasonal.Url(), player, SourcePath(Files::Join(kScripts, "party_season.drive"))), "");
    // The script's success alone would not show where the season came from; the request list shows
    // that the game asked this server for the event table.
    std::vector<std::string> files;
    for (const devserver::Request& request : seasonal.Requests()) files.push_back(request.path);
    EXPECT_NE(std::find(files.begin(), files.end(), "/files/table_special_event.json"), files.end());
}
