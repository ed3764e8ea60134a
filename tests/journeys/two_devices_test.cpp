#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "devserver/server.h"
#include "devserver/store/quests.h"
#include "devserver/store/store.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"
#include "harness/server_copy.h"

// One player with two devices of her own, a phone and a tablet, each with its own data folder and so its own device id,
// signed in to one account with the social network, against a development server that runs its tournaments. The phone
// joins a tournament; the tablet signs in and takes its save. Once the tournament has ended, the tablet is put down
// before its board opens while the phone claims the place's reward; then the tablet's board claims it too and is
// refused, paying nothing. The tablet's next push meets the phone's save, which the player keeps, and after the next
// launch of each the device's save and the server's copy hold the reward once.
namespace {

const std::string kScripts = "tests/journeys/two_devices/online";
constexpr int kGems = 25;

class TwoDevices : public ::testing::Test {
protected:
    TwoDevices() {
        PrepareSaveAtTheCompetitions(phone, kGems);
        // A new device: a save of its own, never a copy of the phone's folder, which would copy its device id.
        PrepareSaveOnMap(tablet, [] {});
    }

    // Gives what went wrong in the run, or nothing.
    static std::string LaunchAlone(const std::string& folder, const std::string& script, const std::string& url) {
        return LaunchDrive("--server " + url, folder, SourcePath(Files::Join(kScripts, script)));
    }

    // The two devices keep one time, the server's or the later one's, as the phone and the tablet of one person do.
    void KeepOneTime() {
        std::int64_t latest = Clock::UtcTicks();
        for (const std::string& folder : {phone, tablet}) {
            std::istringstream stored(Files::Read(Files::Join(folder, "drive_clock.txt")));
            std::int64_t ticks = 0;
            stored >> ticks;
            latest = std::max(latest, ticks);
        }
        if (latest > Clock::UtcTicks()) {
            Clock::JumpWallClock(static_cast<double>(latest - Clock::UtcTicks()) / Clock::kTicksPerSecond);
        }
        for (const std::string& folder : {phone, tablet}) {
            Files::Write(Files::Join(folder, "drive_clock.txt"), Format("{} 0\n", latest));
        }
    }

    std::string Launch(const std::string& folder, const std::string& script) {
        std::string complaint = LaunchAlone(folder, script, server.Url());
        KeepOneTime();
        return complaint;
    }

    static std::string Log(const std::string& folder, const std::string& script) {
        const std::string log = folder + "-" + Files::FileNameWithoutExtension(script) + ".log";
        return Files::Exists(log) ? Files::Read(log) : "";
    }

    // The gems of each `pref cr_i` of the run, in order.
    static std::vector<int> Gems(const std::string& folder, const std::string& script) {
        const std::string log = Log(folder, script);
        std::vector<int> gems;
        for (std::size_t at = log.find("\"pg\":"); at != std::string::npos; at = log.find("\"pg\":", at + 1)) {
            gems.push_back(std::atoi(log.c_str() + at + 5));
        }
        return gems;
    }

    // How many times the device booked a team quest's reward, by its gems.
    static int Booked(const std::string& folder) {
        const std::string path = Files::Join(folder, "analytics.jsonl");
        if (!Files::Exists(path)) return 0;
        std::istringstream lines(Files::Read(path));
        int booked = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("TEAM_QUEST_CLAIM_REWARD") != std::string::npos &&
                line.find("WhiskChange") != std::string::npos) {
                ++booked;
            }
        }
        return booked;
    }

    // What differs between the server's copy of the save and the device's.
    std::vector<std::string> Differences(const std::string& folder) const {
        return DifferencesFromServer(folder, serverFolder);
    }

    devserver::Store Store() const { return devserver::Store(Files::Join(serverFolder, "server.db")); }

    const std::string phone = Files::Join(TestFolder(), "phone");
    const std::string tablet = Files::Join(TestFolder(), "tablet");
    const std::string serverFolder = Files::Join(TestFolder(), "server");
    devserver::Server server{{.dataFolder = serverFolder, .competitions = true}};
};

}  // namespace

TEST_F(TwoDevices, ATournamentRewardThatThePhoneTookIsRefusedOnTheTabletAndHeldOnce) {
    ASSERT_EQ(Launch(phone, "1_phone_intro.drive"), "");
    ASSERT_EQ(Launch(phone, "2_phone_wins.drive"), "");
    std::int64_t eventId = 0, accountId = 0;
    {
        devserver::Store store = Store();
        const auto rows = store.database.Run("SELECT event, account, score FROM tournament_records");
        ASSERT_EQ(rows.size(), 1u) << "the phone's player has one record";
        eventId = std::stoll(rows[0][0]);
        accountId = std::stoll(rows[0][1]);
        // The rest of the join score, as more wins would bring.
        if (const int score = std::stoi(rows[0][2]); score < 60) {
            store.competitions.AddTournamentScore(eventId, accountId, 60 - score);
        }
    }
    ASSERT_EQ(Launch(phone, "3_phone_joins.drive"), "");
    const std::vector<int> joined = Gems(phone, "3_phone_joins.drive");
    ASSERT_FALSE(joined.empty());
    ASSERT_EQ(Launch(tablet, "4_tablet_signs_in.drive"), "");
    EXPECT_EQ(Gems(tablet, "4_tablet_signs_in.drive"), std::vector<int>{joined.back()}) << "the phone's save taken";
    {
        const auto accounts = Store().database.Run("SELECT id FROM accounts WHERE social_id LIKE '1:%'");
        ASSERT_EQ(accounts.size(), 1u) << "both devices signed in to one account";
        EXPECT_EQ(std::stoll(accounts[0][0]), accountId);
    }

    Clock::JumpWallClock(3 * 24 * 3600);
    KeepOneTime();
    // The tablet opens the ended board and waits there; the phone claims meanwhile; then the tablet goes on.
    std::string tabletComplaint;
    std::thread tabletRun([&] { tabletComplaint = LaunchAlone(tablet, "5_tablet_ends.drive", server.Url()); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Log(tablet, "5_tablet_ends.drive").find("mark held") == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string phoneComplaint = LaunchAlone(phone, "6_phone_ends.drive", server.Url());
    Files::Write(Files::Join(tablet, "phone_claimed.txt"), "");
    tabletRun.join();
    ASSERT_EQ(tabletComplaint, "");
    ASSERT_EQ(phoneComplaint, "");
    KeepOneTime();

    const std::vector<int> ended = Gems(phone, "6_phone_ends.drive");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_GT(ended[0], joined.back()) << "the phone is paid the place";
    EXPECT_TRUE(Store().competitions.Record(eventId, accountId)->claimed);
    const std::vector<int> onTablet = Gems(tablet, "5_tablet_ends.drive");
    ASSERT_EQ(onTablet.size(), 3u);
    EXPECT_EQ(onTablet[0], joined.back()) << "the tablet holds the save from before the end";
    EXPECT_EQ(onTablet[1], onTablet[0]) << "its refused claim pays nothing";
    EXPECT_EQ(onTablet[2], ended[0]) << "the phone's save taken, with the reward once and nothing more of its own";

    ASSERT_EQ(Launch(tablet, "7_sync.drive"), "");
    ASSERT_EQ(Launch(phone, "7_sync.drive"), "");
    EXPECT_EQ(Gems(tablet, "7_sync.drive").back(), Gems(phone, "7_sync.drive").back())
        << "the tablet holds the reward once";
    EXPECT_EQ(Gems(phone, "7_sync.drive").back(), ended[0]) << "the phone holds the reward once";
    for (const std::string& folder : {tablet, phone}) {
        for (const std::string& difference : Differences(folder)) ADD_FAILURE() << folder << ": " << difference;
    }
}

// The tablet's claim of a team quest's reward never reaches the server, and the phone takes the reward. A week on,
// when the quest has left the server's list of due rewards and the list names its grant no more, the tablet is opened
// again: its note is asked about by its own sends, none of which the server granted, and it pays nothing.
TEST_F(TwoDevices, ATeamQuestRewardWhoseClaimNeverReachedTheServerIsNotPaidOnTheTabletAWeekOn) {
    // The phone sends its save, which the tablet takes as it signs in.
    ASSERT_EQ(Launch(phone, "0_phone_signs_in.drive"), "");
    ASSERT_EQ(Launch(tablet, "4_tablet_signs_in.drive"), "");
    std::int64_t accountId = 0;
    const std::int64_t quest = devserver::QuestSchedule::RunningAt(DateTime::UtcNow().ToUnixSeconds());
    {
        devserver::Store store = Store();
        const auto accounts = store.database.Run("SELECT id FROM accounts WHERE social_id LIKE '1:%'");
        ASSERT_EQ(accounts.size(), 1u) << "both devices signed in to one account";
        accountId = std::stoll(accounts[0][0]);
        // The player's team, alone in its group, scores in the running quest, as a won level would.
        const devserver::Team team = store.teams.Create({.name = "Spoon Club", .ownerId = accountId});
        store.teams.AddMember(team.id, accountId);
        store.quests.Place(quest, team.id, 0);
        store.quests.AddScore(quest, team.id, accountId, 40);
    }
    Clock::JumpWallClock(
        static_cast<double>(devserver::QuestSchedule::End(quest) + 3600 - DateTime::UtcNow().ToUnixSeconds()));
    KeepOneTime();

    server.Inject("/apix/team_quest_claim_reward_event", devserver::Fault::Fail);
    ASSERT_EQ(Launch(tablet, "8_tablet_quest_claim_lost.drive"), "");
    server.ClearFaults();
    const std::vector<int> lost = Gems(tablet, "8_tablet_quest_claim_lost.drive");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_NE(Log(tablet, "8_tablet_quest_claim_lost.drive").find("tq_claims = {\""), std::string::npos)
        << "the tablet's claim is noted";
    EXPECT_TRUE(Store().database.Run("SELECT 1 FROM quest_claims").empty()) << "no send reached the server";

    ASSERT_EQ(Launch(phone, "9_phone_quest_claim.drive"), "");
    EXPECT_EQ(Booked(phone), 1) << "the phone is paid the reward";
    const auto grants = Store().database.Run("SELECT claim FROM quest_claims WHERE quest = ?", {quest});
    ASSERT_EQ(grants.size(), 1u);

    Clock::JumpWallClock(7 * 24 * 3600.0);
    KeepOneTime();
    ASSERT_EQ(Launch(tablet, "10_tablet_a_week_on.drive"), "");
    const auto asked = server.Requests();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const devserver::Request& request) {
        return request.path == "/apix/team_quest_get_claims";
    })) << "asked about by its own sends";
    EXPECT_EQ(Booked(phone), 1) << "the phone is paid once";
    EXPECT_EQ(Booked(tablet), 0) << "the tablet never books it";
    const std::string weekOn = Log(tablet, "10_tablet_a_week_on.drive");
    const std::size_t notes = weekOn.rfind("tq_claims");
    ASSERT_NE(notes, std::string::npos);
    // Settled; or gone with the save of the phone, which the tablet may take.
    const std::string left = weekOn.substr(notes, weekOn.find('\n', notes) - notes);
    EXPECT_TRUE(left == "tq_claims = {}" || left == "tq_claims is not set") << left;
    EXPECT_EQ(Store().database.Run("SELECT claim FROM quest_claims").size(), 1u) << "the phone's grant, the only one";
}

// The phone deletes the account that the tablet is signed in to as well. The tablet's next launch is told so and
// forgets the save, as the phone did; the server makes no new account of the social id or of the tablet's save.
TEST_F(TwoDevices, AnAccountThatThePhoneDeletedComesNotBackThroughTheTablet) {
    ASSERT_EQ(Launch(phone, "0_phone_signs_in.drive"), "");
    ASSERT_EQ(Launch(tablet, "4_tablet_signs_in.drive"), "");
    const auto social = [this] { return Store().database.Run("SELECT id FROM accounts WHERE social_id LIKE '1:%'"); };
    ASSERT_EQ(social().size(), 1u) << "both devices signed in to one account";
    const std::string accountId = social()[0][0];
    const std::vector<int> held = Gems(tablet, "4_tablet_signs_in.drive");
    ASSERT_EQ(held.size(), 1u);
    const auto before = Store().database.Run("SELECT id FROM accounts");

    ASSERT_EQ(Launch(phone, "11_phone_deletes_the_account.drive"), "");
    EXPECT_TRUE(social().empty());
    EXPECT_FALSE(Store().database.Run("SELECT 1 FROM deleted_accounts WHERE id = ?", {std::stoll(accountId)}).empty());

    // The refused login carries no tokens, which the game logs as an error: the server's word, not a fault.
    std::string complaint = Launch(tablet, "12_tablet_after_the_deletion.drive");
    for (const char* refused : {"logged: error: can not find accessToken in response !!!!\n",
                                "logged: error: can not find refreshToken in response !!!!\n"}) {
        if (const std::size_t at = complaint.find(refused); at != std::string::npos) {
            complaint.erase(at, std::string(refused).size());
        }
    }
    ASSERT_EQ(complaint, "") << "told \"Account Deleted\"";
    EXPECT_TRUE(social().empty()) << "the social id came back with a new account";
    const std::string log = Log(tablet, "12_tablet_after_the_deletion.drive");
    EXPECT_EQ(log.find("SyncUserId = " + accountId + "\n"), std::string::npos) << "the tablet holds the account still";
    // No account made since holds the tablet's save.
    devserver::Store store = Store();
    for (const auto& row : store.database.Run("SELECT id FROM accounts")) {
        if (std::find(before.begin(), before.end(), row) != before.end()) continue;
        const Json save = store.saves.Snapshot(std::stoll(row[0]));
        if (save.Has("cr_i")) EXPECT_NE(Json::Parse(save["cr_i"].AsString())["pg"].AsInt(), held[0]) << row[0];
    }
}
