/*
 * Writes saves to disk from a forked child, which starts the managers on the folder, changes the
 * save, runs a few frames, closes the prefs and exits. The parent waits and fails the test unless
 * the child exits with 0. The callbacks run in the child's copy of memory: they can read what they
 * captured, but whatever they assign there is lost to the test, and only the folder carries
 * results back.
 */
#include "harness/prepared_save.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "app/start_game.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "drive/sample.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "harness/engine_test.h"
#include "server/login/data_login_utils.h"

// Being a set, it holds a lesson once however often the tables list it. A step of level 2, stage 0
// in a restaurant folder named "1" gives "gameplay_1_2_0".
std::set<std::string> AllLessons() {
    std::set<std::string> lessons;
    const Json map = Json::Parse(Files::Read(SourcePath("assets/tables/table_tutorial_map.json")));
    for (const Json& row : map.Items()) lessons.insert(row["key_tut"].AsString());
    for (const std::string& folder : Files::ListFolders(SourcePath("assets/restaurants"))) {
        const std::string rest = Files::FileName(folder);
        const Json levels = Json::Parse(Files::Read(Files::Join(folder, "Tutorials.json")));
        for (const Json& entry : levels["steps"].Items()) {
            lessons.insert(Format("gameplay_{}_{}_{}", rest, entry["level"].AsInt(), entry["stage"].AsInt()));
        }
    }
    const Json configs = Json::Parse(Files::Read(SourcePath("assets/tables/WholeConfigs.json")));
    for (const Json& config : configs["generalTutorialConfigs"].Items()) {
        lessons.insert("gameplay_" + config["trigger"].AsString());
    }
    return lessons;
}

void PrepareSaveOnMap(const std::string& folder, const std::function<void()>& prepare) {
    // Read before the fork, so a table that cannot be read shows up in the test's own process.
    const std::set<std::string> lessons = AllLessons();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) try {
            StartManagers({.dataDir = folder, .offline = true});
            drive::SkipBoot();
            DataManagerBase& done = *DataManager::GetDataModel().tutorial;
            // Marked before `prepare` runs, so that it can still set a lesson back.
            for (const std::string& lesson : lessons) done.SetInt(lesson, 1);
            if (prepare) prepare();
            RunFrames(3);
            // Has to come before _exit, which runs no destructors or exit handlers; those belong
            // to the parent's test run.
            Prefs::Close();
            _exit(0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the save was not prepared: %s\n", error.what());
            _exit(1);
        }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only if the child exited by itself, so a child killed by a
    // signal fails here too.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Taken from the parent's clock, and reached only once the child has succeeded.
    Files::Write(Files::Join(folder, "drive_clock.txt"), Format("{} {}\n", Clock::UtcTicks(), 0));
}

// Marks no lessons and leaves the clock file as it was.
void ChangeSave(const std::string& folder, const std::function<void()>& change) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) try {
            StartManagers({.dataDir = folder, .offline = true});
            drive::SkipBoot();
            // Called without a check, unlike `prepare`: an empty function throws, and the child
            // then exits with 1.
            change();
            RunFrames(3);
            Prefs::Close();
            _exit(0);
        } catch (const std::exception&) {
            _exit(1);
        }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

void PrepareSaveAtTheTeams(const std::string& folder, int gems, const std::function<void()>& more) {
    PrepareSaveOnMap(folder, [&] {
        for (const int restaurant : {1, 4}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(1, 20);
        DataManager::SetRestaurantLevels(4, 10);
        DataManager::GetDataCurrency()->SetGems(gems);
        DataManager::GetDataCurrency()->SetTotalStars(60);
        // Comes last, so it can override the gems, stars and levels set above.
        if (more) more();
    });
}

// Takes no further callback; ChangeSave on the same folder can add to the result.
void PrepareSaveAtTheCompetitions(const std::string& folder, int gems) {
    PrepareSaveOnMap(folder, [&] {
        for (const int restaurant : {1, 4, 6}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(1, 20);
        DataManager::SetRestaurantLevels(4, 20);
        DataManager::SetRestaurantLevels(6, 10);
        DataManager::GetDataCurrency()->SetGems(gems);
        DataManager::GetDataCurrency()->SetTotalStars(60);
        DataManager::GetDataCurrency()->SetBuyInAppCount(1);
        DataLoginUtils::SetSyncFullName("Pia");
        DataManager::GetDataCurrency()->SetNameChangedTimes(1);
        DataManager::GetDataCurrency()->SetNameChangedTimes2(1);
    });
}
