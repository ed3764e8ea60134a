
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/io/files.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"

// The weekly endless event by taps, against a development server whose clock stands in an event week: its map button,
// its screen of three restaurants, a run whose score reaches the board, a score kept while the server refuses it and
// sent once when it answers again, and the boards paged by pulling.
namespace {

const std::string kScripts = "tests/journeys/weekly/online";
constexpr const char* kSend = "/apix/event_user_send_score";

class WeeklyJourney : public ::testing::Test {
protected:
    // A save past the deli's level at which the event opens, with its lessons done, made as a launch would.
    static void PrepareSave(const std::string& folder) {
        PrepareSaveOnMap(folder, [] {
            for (const int restaurant : {1, 4}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
            DataManager::SetRestaurantLevels(1, 20);
            DataManager::SetRestaurantLevels(4, 20);
            DataManager::GetDataCurrency()->SetGems(20);
            DataManager::GetDataCurrency()->SetTotalStars(90);
        });
    }

    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), player, SourcePath(Files::Join(kScripts, script)));
    }

    std::string Log(const std::string& script) const {
        return Files::Read(player + "-" + Files::FileNameWithoutExtension(script) + ".log");
    }

    // The scores that the run's last `pref ev_not_send_fix` found waiting to be sent.
    std::vector<Json> Unsent(const std::string& script) const {
        const std::string log = Log(script);
        const std::string mark = "ev_not_send_fix = ";
        const std::size_t at = log.rfind(mark);
        const std::size_t unset = log.rfind("ev_not_send_fix is not set");
        if (unset != std::string::npos && (at == std::string::npos || unset > at)) return {};
        if (at == std::string::npos) return {Json::Parse("\"not printed\"")};
        std::string value = log.substr(at + mark.size(), log.find('\n', at) - at - mark.size());
        if (value.starts_with('"')) value = Json::Parse(value).AsString();
        return Json::Parse(value).Items();
    }

    // Every run that the server has booked: its session and score.
    std::vector<std::pair<int, int>> Booked() const {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        std::vector<std::pair<int, int>> runs;
        for (const auto& row : store.database.Run("SELECT session, score FROM weekly_runs ORDER BY session")) {
            runs.emplace_back(std::stoi(row[0]), std::stoi(row[1]));
        }
        return runs;
    }

    const std::string player = Files::Join(TestFolder(), "player");
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server"), .bots = true}};
};

}  // namespace

TEST_F(WeeklyJourney, AWeekIsPlayedAndAScoreKeptOfflineIsSentOnce) {
    PrepareSave(player);
    ASSERT_EQ(Launch("play_week.drive"), "");
    EXPECT_TRUE(Unsent("play_week.drive").empty());
    const auto first = Booked();
    ASSERT_EQ(first.size(), 1u) << "the run reached the board";
    EXPECT_GT(first[0].second, 0) << "the run cooked and served";

    // The server refuses every score of the next run; the game keeps it with its session.
    server.Inject(kSend, devserver::Fault::Fail);
    ASSERT_EQ(Launch("play_offline_run.drive"), "");
    const auto kept = Unsent("play_offline_run.drive");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_GT(kept[0]["id_session"].AsInt(), first[0].first);
    EXPECT_EQ(Booked(), first) << "nothing booked while the server refused";

    server.ClearFaults();
    ASSERT_EQ(Launch("resend.drive"), "");
    EXPECT_TRUE(Unsent("resend.drive").empty());
    const auto booked = Booked();
    ASSERT_EQ(booked.size(), 2u);
    EXPECT_EQ(booked[1], std::make_pair(kept[0]["id_session"].AsInt(), kept[0]["score"].AsInt()));

    // A later launch sends nothing more.
    ASSERT_EQ(Launch("resend.drive"), "");
    EXPECT_EQ(Booked(), booked) << "counted once";
}

// An hour and a minute before the event's end: the button's label ticks by the second between two looks at it.
TEST_F(WeeklyJourney, TheButtonCountsTheLastHoursDown) {
    Clock::JumpWallClock((DateTime(2024, 6, 15, 22, 58, 30) - DateTime::UtcNow()).TotalSeconds());
    PrepareSave(player);
    ASSERT_EQ(Launch("countdown.drive"), "");
    const std::string log = Log("countdown.drive");
    const auto shown = [&](const std::string& mark) {
        const std::size_t line = log.find("btnWQT [button] \"", log.find("mark " + mark));
        if (line == std::string::npos) return -1;
        const std::string text = log.substr(log.find('"', line) + 1, 8);
        int hours = 0, minutes = 0, seconds = 0;
        if (std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) return -1;
        return hours * 3600 + minutes * 60 + seconds;
    };
    const int first = shown("first");
    const int second = shown("second");
    ASSERT_GE(first, 3600) << log;
    EXPECT_NEAR(first - second, 5, 1) << "the label ticks";
}

// The server's bots fill the boards past a page; pulling the best board to its end asks for the next page.
TEST_F(WeeklyJourney, TheBoardsPageByPulling) {
    PrepareSave(player);
    ASSERT_EQ(Launch("boards.drive"), "");
    std::vector<std::string> pages;
    for (const devserver::Request& request : server.Requests()) {
        if (request.path == "/apix/event_rank_get_global_best_score_lite") pages.push_back(request.Field("page"));
    }
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), "0");
    EXPECT_NE(std::find(pages.begin(), pages.end(), "1"), pages.end()) << "the pull asked for the next page";
}
