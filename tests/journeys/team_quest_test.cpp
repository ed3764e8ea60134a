#include <algorithm>
#include <optional>
#include <regex>

#include "data/cipher/encrypt_utils.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"
#include "social/guild_quest/guild_quest_send_score_model.h"

// A member of a team plays through the team quest on a development server with its bots, by taps only: the running
// quest's points from a won level on the team's row and on the server, points kept while the server is down and sent
// once when it is back, the map button's countdown, a quest that ends while its page is open, the ended quest's reward
// claimed once with its change of league, the rankings paged, and the lose screen's board of friends.
namespace {

const std::string kScripts = "tests/journeys/team_quest/online";
const std::string kTeamScripts = "tests/journeys/teams/online";
constexpr int kGems = 25;
constexpr int kCustomersServed = 1;

// Moves the clock into the next quest that counts that kind of play, so that a won level surely scores, where less
// than a day is left, so that its button shows the seconds.
std::int64_t AimAtQuestCounting(int kind) {
    using devserver::QuestSchedule;
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    std::int64_t quest = QuestSchedule::RunningAt(now) + 1;
    while (QuestSchedule::CountBy(quest) != kind) ++quest;
    Clock::JumpWallClock(static_cast<double>(QuestSchedule::End(quest) - 23 * 3600 - now));
    return quest;
}

class TeamQuestJourney : public ::testing::Test {
protected:
    TeamQuestJourney() : quest(AimAtQuestCounting(kCustomersServed)) { server.emplace(Options()); }

    devserver::Options Options() const { return {.dataFolder = Files::Join(TestFolder(), "server"), .bots = true}; }

    // A save at the deli's tenth level, where teams open, with its lessons done.
    static void PrepareSave(const std::string& folder) { PrepareSaveAtTheTeams(folder, kGems); }

    std::string Launch(const std::string& script, const std::string& folder = kScripts) {
        return LaunchDrive("--server " + server->Url(), player, SourcePath(Files::Join(folder, script)));
    }

    std::string Log(const std::string& script) const {
        return Files::Read(player + "-" + Files::FileNameWithoutExtension(script) + ".log");
    }

    // What the run printed of a node's text at each `tree`, in order.
    std::vector<std::string> Shown(const std::string& script, const std::string& node) const {
        std::vector<std::string> texts;
        const std::regex line("(^|[ /])" + node + "( \\[[^\\]]*\\])? \"([^\"]*)\"");
        for (const std::string& row : Strings::Split(Log(script), '\n')) {
            std::smatch match;
            if (std::regex_search(row, match, line)) texts.push_back(match[3]);
        }
        return texts;
    }

    // The points on the row of the team named so, at each `tree` that showed it.
    std::vector<std::string> RowScores(const std::string& script, const std::string& team) const {
        std::vector<std::string> scores;
        bool onRow = false;
        const std::regex score("txtScores? \"([^\"]*)\"");
        for (const std::string& row : Strings::Split(Log(script), '\n')) {
            std::smatch match;
            if (row.find("txtName \"" + team + "\"") != row.npos) onRow = true;
            if (onRow && std::regex_search(row, match, score)) {
                scores.push_back(match[1]);
                onRow = false;
            }
        }
        return scores;
    }

    // Every value of that key that the run printed with `pref`, in order: "pc" of `pref res4_i` gives the deli's
    // coins.
    std::vector<int> Printed(const std::string& script, const std::string& key) const {
        const std::string log = Log(script);
        std::vector<int> values;
        const std::string marker = "\"" + key + "\":";
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            values.push_back(std::atoi(log.c_str() + at + marker.size()));
        }
        return values;
    }

    // The points that the device keeps unsent, as a run's output printed them last with `pref team_quest_score_json`.
    static std::vector<GuildQuestSendScoreModel> KeptScores(const std::string& log) {
        const std::string marker = "team_quest_score_json = ";
        const std::size_t at = log.rfind(marker);
        if (at == std::string::npos) return {};
        const std::string text = log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
        if (text.empty()) return {};
        return ParseJson<std::vector<GuildQuestSendScoreModel>>(EncryptUtils::DecryptStringDefault(text));
    }

    std::int64_t TeamId() {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        const auto team = store.teams.FindByName("Spoon Club");
        return team ? team->id : 0;
    }

    // The team's points in the quest as the server books them; -1 when it has no place there.
    int ServerScore() {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        const auto entry = store.quests.Entry(quest, TeamId());
        return entry ? entry->score : -1;
    }

    const std::int64_t quest;
    const std::string player = Files::Join(TestFolder(), "player");
    std::optional<devserver::Server> server;
};

}  // namespace

// The member's won level posts the running quest's points, which the team's row of the quest's board shows as the
// server books them; the map button counts down meanwhile. Once the server's clock is past the quest's end, the
// reward is claimed once by taps and paid with the claim, the change of league plays once, and neither comes back.
TEST_F(TeamQuestJourney, AWonLevelScoresForTheTeamAndTheEndedQuestIsClaimedOnce) {
    PrepareSave(player);
    ASSERT_EQ(Launch("found_team.drive", kTeamScripts), "");

    // The map of a tablet's shape has a canvas of its own; its button counts down as the other's does.
    ASSERT_EQ(LaunchDrive("--server " + server->Url() + " --size 1024x768", player,
                          SourcePath(Files::Join(kScripts, "meet_the_quest.drive"))),
              "");
    EXPECT_NE(Log("meet_the_quest.drive").find("uiName=Prefabs/UI/Map/UICanvasMapIpad"), std::string::npos);
    ASSERT_EQ(Launch("score_for_the_team.drive"), "");
    for (const char* script : {"meet_the_quest.drive", "score_for_the_team.drive"}) {
        const std::vector<std::string> left = Shown(script, "btnTeamQuest0");
        ASSERT_GE(left.size(), 2u) << script;
        EXPECT_NE(left[0], left[1]) << script << ": the map button counts down";
    }
    const int points = ServerScore();
    EXPECT_GT(points, 0) << "the won level's customers, booked for the team";
    const std::vector<std::string> rows = RowScores("score_for_the_team.drive", "Spoon Club");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), std::to_string(points)) << "the team's row shows what the server booked";

    // Past the end, the server settles the quest: the team's reward waits for it.
    Clock::JumpWallClock(
        static_cast<double>(devserver::QuestSchedule::End(quest) + 3600 - DateTime::UtcNow().ToUnixSeconds()));
    ASSERT_EQ(Launch("claim_the_reward.drive"), "");
    const std::vector<int> coins = Printed("claim_the_reward.drive", "pc");
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_GT(coins[1], coins[0]) << "the reward is booked with the server's yes, before its box shows it";
    EXPECT_EQ(coins[2], coins[1]) << "the box only shows it";
    EXPECT_EQ(Shown("claim_the_reward.drive", "txtRank(?:Up|Down|Remain)Content").size(), 1u)
        << "the change of league plays";
    {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        EXPECT_EQ(store.database.Run("SELECT 1 FROM quest_claims WHERE quest = ?", {quest}).size(), 1u);
    }

    ASSERT_EQ(Launch("after_the_claim.drive"), "");
    EXPECT_EQ(Printed("after_the_claim.drive", "pc"), std::vector<int>{coins[2]}) << "paid once";
}

// Points won while the server cannot be reached are kept on the device, also through a launch with the server down,
// and sent once when it is back: the server's total grows by them once, and a further launch sends nothing more.
TEST_F(TeamQuestJourney, PointsWonWithTheServerAwayAreSentOnceWhenItIsBack) {
    PrepareSave(player);
    ASSERT_EQ(Launch("found_team.drive", kTeamScripts), "");
    const int before = std::max(ServerScore(), 0);

    ASSERT_EQ(Launch("win_with_the_server_away.drive"), "");
    const std::vector<GuildQuestSendScoreModel> kept = KeptScores(Log("win_with_the_server_away.drive"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].event_id, quest);
    EXPECT_EQ(kept[0].team_id, TeamId());
    EXPECT_GT(kept[0].score, 0);
    EXPECT_EQ(std::max(ServerScore(), 0), before) << "nothing reached the server";

    const std::string url = server->Url();
    server.reset();
    ASSERT_EQ(LaunchDrive("--server " + url, player, SourcePath(Files::Join(kScripts, "back_on_the_map.drive"))), "");
    EXPECT_EQ(KeptScores(Log("back_on_the_map.drive")).size(), 1u) << "kept while the server is down";

    server.emplace(Options());
    ASSERT_EQ(Launch("back_on_the_map.drive"), "");
    EXPECT_TRUE(KeptScores(Log("back_on_the_map.drive")).empty());
    EXPECT_EQ(ServerScore(), before + kept[0].score) << "sent once";
    ASSERT_EQ(Launch("back_on_the_map.drive"), "");
    EXPECT_EQ(ServerScore(), before + kept[0].score) << "never twice";
}

// Within one run: points won with the network away go out once at the retry after it is back.
TEST_F(TeamQuestJourney, PointsWonWithTheNetworkAwayGoOutAtTheRetryOnceItIsBack) {
    PrepareSave(player);
    ASSERT_EQ(Launch("found_team.drive", kTeamScripts), "");
    const int before = std::max(ServerScore(), 0);
    ASSERT_EQ(Launch("win_and_reconnect.drive"), "");
    const std::string log = Log("win_and_reconnect.drive");
    const std::size_t back = log.find("mark back");
    ASSERT_NE(back, std::string::npos);
    const std::vector<GuildQuestSendScoreModel> away = KeptScores(log.substr(0, back));
    ASSERT_EQ(away.size(), 1u);
    EXPECT_TRUE(KeptScores(log.substr(back)).empty());
    EXPECT_EQ(ServerScore(), before + away[0].score);
}

// A signed-in member pages the quest's rankings of the world and of the country by dragging past their ends, and
// meets the board of friends on the lose screen: the player, whose best the server holds, and the chef.
TEST_F(TeamQuestJourney, AMemberPagesTheRankingsAndMeetsTheChefOnTheLoseScreen) {
    PrepareSave(player);
    ASSERT_EQ(Launch("ann_signs_in.drive", "tests/journeys/shared"), "");
    ASSERT_EQ(Launch("found_team.drive"), "");

    ASSERT_EQ(Launch("page_the_rankings.drive"), "");
    const std::string log = Log("page_the_rankings.drive");
    const std::size_t country = log.find("mark country");
    ASSERT_NE(country, std::string::npos);
    for (const std::string& board : {log.substr(0, country), log.substr(country)}) {
        const std::regex secondPage("txtRank \"1[1-9]\"");
        // Only the first page came before the drag, and the second page's rows after it.
        const std::size_t firstTree = board.find("\nscene ", board.find("mark"));
        const std::size_t secondTree = board.find("\nscene ", firstTree + 1);
        ASSERT_NE(secondTree, std::string::npos);
        EXPECT_FALSE(std::regex_search(board.substr(firstTree, secondTree - firstTree), secondPage));
        EXPECT_TRUE(std::regex_search(board.substr(secondTree), secondPage));
    }
    // The view button of the highest row on the screen opens that team's detail.
    const std::size_t detail = log.find("mark detail");
    ASSERT_NE(detail, std::string::npos);
    const std::string before = log.substr(country, detail - country);
    const std::regex row("txtName \"([^\"]+)\" at \\d+ (\\d+)");
    std::string highest;
    int top = -1;
    for (const std::string& line : Strings::Split(before.substr(before.rfind("\nscene ")), '\n')) {
        std::smatch match;
        if (!std::regex_search(line, match, row) || std::stoi(match[2]) <= top) continue;
        top = std::stoi(match[2]);
        highest = match[1];
    }
    EXPECT_EQ(Shown("page_the_rankings.drive", "ribbon/txtName"), std::vector<std::string>{highest});

    for (const char* path : {"/apix/team_quest_get_leaderboard_top_team_by_page",
                             "/apix/team_quest_get_leaderboard_top_team_by_country_by_page"}) {
        std::vector<std::string> pages;
        for (const devserver::Request& request : server->Requests()) {
            if (request.path == path) pages.push_back(request.Field("page"));
        }
        // Each page once: a pull past the last page asks for one more, which comes empty.
        ASSERT_GE(pages.size(), 2u) << path;
        EXPECT_EQ(pages[0], "0");
        EXPECT_EQ(pages[1], "1");
        EXPECT_EQ(std::count(pages.begin(), pages.end(), "1"), 1) << path;
    }

    // A lost level: the board asks the server for the friends' best, which knows none of the player's yet.
    ASSERT_EQ(Launch("lose_to_the_chef.drive"), "");
    EXPECT_EQ(Shown("lose_to_the_chef.drive", "txtName"), std::vector<std::string>{"Chef"});
    std::optional<devserver::Request> asked;
    for (const devserver::Request& request : server->Requests()) {
        if (request.path == "/apix/highscore_level_get_friend") asked = request;
    }
    ASSERT_TRUE(asked);
    {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        const auto team = store.teams.FindByName("Spoon Club");
        ASSERT_TRUE(team);
        store.highScores.Offer(
            team->ownerId,
            {std::stoi(asked->Field("rest_id")), std::stoi(asked->Field("tier")), std::stoi(asked->Field("level"))},
            25);
    }
    ASSERT_EQ(Launch("lose_to_the_chef.drive"), "");
    EXPECT_EQ(Shown("lose_to_the_chef.drive", "txtName"), (std::vector<std::string>{"Chef", "Ann"}));
    EXPECT_EQ(Shown("lose_to_the_chef.drive", "imgBarSocre/txtScore"), (std::vector<std::string>{"40", "25"}));
}

// A quest that ends while its page is open: the page turns to the wait for the results, and the map drops its button.
TEST_F(TeamQuestJourney, AQuestThatEndsWhileItsPageIsOpenWaitsForItsResults) {
    Clock::JumpWallClock(
        static_cast<double>(devserver::QuestSchedule::End(quest) - 100 - DateTime::UtcNow().ToUnixSeconds()));
    PrepareSave(player);
    ASSERT_EQ(Launch("found_team.drive", kTeamScripts), "");
    ASSERT_EQ(Launch("watch_the_end.drive"), "");
}
