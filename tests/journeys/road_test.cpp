#include <regex>
#include <set>

#include "data/config/game_config_manager.h"
#include "data/records/data_daily_bonus.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "events/happiness/happiness_manager.h"
#include "events/happiness/table_happiness.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"
#include "harness/server_copy.h"

// A new player's road, played by the real program in launches on one save, against the development server on loopback.
// Each launch is a run of the game; the next one on the same save is a restart. The scripts act only by taps, drags,
// the back key, typing, waiting, cooking by taps and moving the clock.
namespace {

const std::string kScripts = "tests/journeys/online";
const std::string kServerSeeds = "tests/journeys/road_server";
// The seconds between the café's launch and the deli's, as the kill test's road has them.
constexpr double kAwayAfterTheCafe = 600;

// The steps that a player's hands and eyes can take; any other, such as `level` or `open`, skips a part of the road.
// `clock` may only move on, as waiting does, and `try` is judged by the step that it tries.
const std::set<std::string> kPlayersSteps = {"tap",  "drag", "back", "type", "wait",     "until", "gone", "expect",
                                             "tree", "shot", "mark", "pref", "autoplay", "clock", "net",  "include"};

// Why a line of a script is a shortcut, or nothing.
std::string Shortcut(const std::string& line) {
    std::istringstream words(line);
    std::string step;
    words >> step;
    while (step == "try") words >> step;
    if (step.empty() || step.starts_with('#')) return {};
    if (!kPlayersSteps.contains(step)) return "no player can " + step;
    std::string seconds;
    words >> seconds;
    if (step == "clock") {
        const std::optional<double> jump = Strings::TryParseDouble(seconds);
        if (!seconds.starts_with('+') || !jump || !(*jump > 0)) return "the clock only moves on, by waiting";
    }
    return {};
}

// The lessons that the road cannot pass, and why: most belong to features that are not in the game yet.
const std::map<std::string, std::string> kAbsentLessons = {
    {"world_tour", "the world tour"},
    {"social2", "a team fetch that has not been answered, which the development server always answers"},
    // No player sees these. The rating lesson of the same level comes first in the table, and once done it stands the
    // first down; the other two want the café finished short of the deli's keys, but a level is first won at its first
    // tier, and every first tier of the café holds a key.
    {"happiness", "a road without the rating lesson of the same level"},
    {"unlock_rest", "a café finished short of the deli's keys"},
    {"recommend_key", "a café finished short of the deli's keys"},
};

class Road : public ::testing::Test {
protected:
    Road() {
        // The save's clock starts where this test's does, and the server's follows it from launch to launch.
        Files::Write(Files::Join(device, "drive_clock.txt"), Format("{} {}\n", Clock::UtcTicks(), 0));
    }

    // Gives what went wrong in the run, or nothing.
    std::string Launch(const std::string& script, bool online = true) {
        const std::string options = online ? "--server " + server.Url() : "--offline";
        std::string complaint = LaunchDrive(options, device, SourcePath(Files::Join(kScripts, script)));
        // The development server answers every request; one that failed was the game's fault.
        const std::string log = Files::Read(device + "-" + Files::FileNameWithoutExtension(script) + ".log");
        for (const std::string& line : Strings::Split(log, '\n')) {
            if (online && line.find("IESendAPI onFailed") != line.npos) complaint += "logged: " + line + "\n";
        }
        std::istringstream stored(Files::Read(Files::Join(device, "drive_clock.txt")));
        std::int64_t ticks = 0;
        stored >> ticks;
        Clock::JumpWallClock(static_cast<double>(ticks - Clock::UtcTicks()) / Clock::kTicksPerSecond);
        return complaint;
    }

    // The time that passes between two launches, on the save's clock and on the server's.
    void SleepUntil(DateTime morning) const {
        const std::string file = Files::Join(device, "drive_clock.txt");
        std::istringstream stored(Files::Read(file));
        std::int64_t ticks = 0, offset = 0;
        stored >> ticks >> offset;
        ASSERT_LT(ticks, morning.Ticks());
        Files::Write(file, Format("{} {}\n", morning.Ticks(), offset));
        Clock::JumpWallClock(static_cast<double>(morning.Ticks() - Clock::UtcTicks()) / Clock::kTicksPerSecond);
    }

    // A while with the game closed, on the save's clock and on the server's.
    void Away(double seconds) const {
        std::istringstream stored(Files::Read(Files::Join(device, "drive_clock.txt")));
        std::int64_t ticks = 0;
        stored >> ticks;
        SleepUntil(DateTime(ticks).AddSeconds(seconds));
    }

    SyncedSave ServerCopy(int userId, const std::set<std::string>& categories) const {
        return ServerSave(Files::Join(serverFolder, "server.db"), userId, categories);
    }

    // What the evening did, on the server and on the device whose managers run in this process.
    void ExpectEveryFeatureDidItsJob(const SyncedSave& onDevice, int userId) const {
        ASSERT_NE(userId, 0);
        EXPECT_EQ(Counted("SELECT COUNT(*) FROM members JOIN teams ON teams.id = members.team WHERE account = ? AND "
                          "teams.name = 'Copper Pots'",
                          userId),
                  1)
            << "the team was joined";
        EXPECT_EQ(Counted("SELECT COUNT(*) FROM lines WHERE sender = ? AND msg = 'Hello from the sushi bar!'", userId),
                  1)
            << "the line was posted once";
        EXPECT_GT(Counted("SELECT COALESCE(MAX(score), 0) FROM weekly_runs WHERE account = ?", userId), 0)
            << "the weekly run reached the board";
        EXPECT_GT(Counted("SELECT COALESCE(MAX(score), 0) FROM tournament_records WHERE account = ? AND unlocked = 1",
                          userId),
                  0)
            << "the tournament was joined and scored";
        EXPECT_EQ(Counted("SELECT COUNT(*) FROM race_entries WHERE account = ?", userId), 1) << "the race was joined";
        EXPECT_EQ(Counted("SELECT COUNT(*) FROM inbox_marks JOIN inbox ON inbox.id = inbox_marks.mail WHERE "
                          "inbox_marks.account = ? AND inbox.title = 'A gift from the kitchen' AND claimed = 1",
                          userId),
                  1)
            << "the mail's gift was claimed";
        EXPECT_EQ(Counted("SELECT COUNT(*) FROM popup_claims WHERE account = ? AND event = 101", userId), 1)
            << "the kitchen's news paid its gift, and once";

        const int done = std::ranges::count_if(
            GameConfigManager::Instance()->tableHappiness->taskDatas,
            [](const HappinessData& task) { return HappinessManager::Store().GetInt(std::to_string(task.id)) > 0; });
        EXPECT_EQ(done, 1) << "one happiness task was collected";
        EXPECT_EQ(DataManager::GetDataModel().dailyBonus->GetInt(DailyBonusManager::KEY_LAST_INDEX), 2)
            << "the daily bonus's first day and the next morning's were claimed";

        // The three packs bought in the store's dialog are booked on the device and in the server's copy of the
        // wallet, which holds the same gems.
        const SyncedSave onServer = ServerCopy(userId, {"cr_i", "cr_f"});
        for (const SyncedSave* save : {&onDevice, &onServer}) {
            EXPECT_EQ(save->at("cr_i").at("total_buy_iap"), "3");
            EXPECT_NEAR(std::stod(save->at("cr_f").at("total_money_spent")), 1.99 + 1.99 + 4.99, 0.001);
        }
        EXPECT_EQ(onServer.at("cr_i").at("pg"), onDevice.at("cr_i").at("pg"));
    }

    // A server as a player meets it: its bot teams, the weekly event, a tournament and the rival races, a gift in
    // every inbox, and the kitchen's news for the sushi bar's regulars.
    static std::string SeededServerFolder() {
        const std::string folder = Files::Join(TestFolder(), "server");
        for (const char* seed : {"mail_seed.json", "event_popups.json"}) {
            Files::Write(Files::Join(folder, seed), Files::Read(SourcePath(Files::Join(kServerSeeds, seed))));
        }
        return folder;
    }

    int Counted(const char* query, std::int64_t account) const {
        devserver::Store store(Files::Join(serverFolder, "server.db"));
        return std::stoi(store.database.Run(query, {account}).at(0).at(0));
    }

    const std::string device = Files::Join(TestFolder(), "player");
    const std::string serverFolder = SeededServerFolder();
    devserver::Server server{{.dataFolder = serverFolder, .bots = true, .competitions = true}};
};

// The café on the first day, then after a while away and each restart the next restaurant, the last two downloaded
// from the server, an evening in the fourth with what the game has besides its levels, and the next morning. A launch
// fails on a logged fault and on a label that reads as a raw term key.
TEST_F(Road, AFreshSaveReachesTheFourthRestaurantByTapsAlone) {
    for (const char* run :
         {"1_first_day.drive", "2_deli.drive", "3_seafood.drive", "4_sushi.drive", "5_sushi_evening.drive"}) {
        ASSERT_EQ(Launch(run), "") << run;
        // The juice machine ordered for the café's last level arrives while the game is closed.
        if (run == std::string("1_first_day.drive")) Away(kAwayAfterTheCafe);
    }
    SleepUntil(DateTime(2024, 6, 13, 9));
    ASSERT_EQ(Launch("6_next_morning.drive"), "");
    EXPECT_TRUE(Files::FolderExists(Files::Join(device, "RuntimeData/Downloaded/Restaurant/Restaurant_5")));

    // Each lesson is stored as done once it has run to its end.
    int userId = 0;
    const SyncedSave onDevice = DeviceSave(device, userId);
    DataManagerBase& done = *DataManager::GetDataModel().tutorial;
    const std::set<std::string> lessons = AllLessons();
    for (const std::string& lesson : lessons) {
        const bool passed = done.GetInt(lesson) == 1;
        if (const auto absent = kAbsentLessons.find(lesson); absent != kAbsentLessons.end()) {
            EXPECT_FALSE(passed) << lesson << " is passed now: it is no longer absent for want of " << absent->second;
        } else {
            EXPECT_TRUE(passed) << "the road skips the lesson " << lesson;
        }
    }
    for (const auto& [lesson, why] : kAbsentLessons) EXPECT_TRUE(lessons.contains(lesson)) << lesson;
    ExpectEveryFeatureDidItsJob(onDevice, userId);
}

TEST_F(Road, TheFirstRestaurantPlayedOfflineEndsOnTheServerAsOnTheDevice) {
    ASSERT_EQ(Launch("1_first_day.drive", false), "");
    ASSERT_EQ(Launch("sync_after_offline.drive"), "");

    int userId = 0;
    const SyncedSave onDevice = DeviceSave(device, userId);
    ASSERT_NE(userId, 0) << "the device never logged in";
    std::set<std::string> categories;
    for (const auto& [category, entries] : onDevice) categories.insert(category);
    const SyncedSave onServer = ServerCopy(userId, categories);
    // The last-active time beats every minute that the game runs, also after the last sync.
    for (const std::string& difference : SaveDifferences(onDevice, onServer, {"spo_lt"})) {
        ADD_FAILURE() << difference;
    }
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 20) << "the café was not played to its end";
    EXPECT_GT(Count(onServer.at("upgr_res1")), 0) << "no upgrade reached the server";
}

TEST(RoadScripts, TellAShortcutFromAPlayersStep) {
    const LineCase kCases[] = {
        {"tap btnPlay", false},
        {"  until UIGameWin 60", false},
        {"clock +360", false},
        {"# level 1 2 1", false},
        {"", false},
        {"level 1 2 1", true},
        {"open UIUpgrade", true},
        {"try level 4 1 1", true},
        {"try try open UIStore", true},
        {"clock -3600", true},
        {"clock 3600", true},
        {"clock +0", true},
        {"monkey 100", true},
        {"leave", true},
        {"try tap btnClose", false},
    };
    ExpectSingledOut(kCases, [](const char* line) { return !Shortcut(line).empty(); });
}

// Every script of the road, with the shared steps that it includes.
TEST(RoadScripts, TakeNoShortcut) {
    std::vector<std::string> pending = Files::List(SourcePath(kScripts));
    ASSERT_FALSE(pending.empty());
    std::set<std::string> seen;
    const std::regex include(R"(^\s*include\s+(\S+))");
    while (!pending.empty()) {
        const std::string script = pending.back();
        pending.pop_back();
        if (!seen.insert(script).second) continue;
        std::istringstream lines(Files::Read(script));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            EXPECT_EQ(Shortcut(line), "") << script << ":" << number << ": " << line;
            std::smatch included;
            if (std::regex_search(line, included, include)) {
                pending.push_back(Files::Join(Files::Parent(script), included[1].str()));
            }
        }
    }
}

}  // namespace
