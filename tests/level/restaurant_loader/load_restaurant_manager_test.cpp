/*
 * Loads restaurants through LoadRestaurantManager and checks what is built, kept, replaced and
 * reported. The fixture's Load starts a load, and its two callbacks fill the shared members
 * progress and finished, which the tests read afterwards. Failures come back in two ways: a bad
 * level number throws to the caller, while broken data files reach the listeners of LoadFailed.
 * The last test goes through a script step instead and ends in a started level.
 */
#include "level/restaurant_loader/load_restaurant_manager.h"

#include "data/save/data_manager.h"
#include "harness/data_files.h"
#include "harness/game_test.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_manager.h"

namespace {

using namespace Gameplay;

class RestaurantLoaderTest : public GameTest {
protected:
    // Whether the load finished.
    bool Load(int rest, int level, int tier) {
        // The callbacks write to members that outlive one call, so both are reset first; otherwise
        // a second Load would see the first one's finish and return at once.
        progress.clear();
        finished = false;
        loader.LoadGameplay(
            rest, level, tier, [this](float percent) { progress.push_back(percent); }, [this] { finished = true; },
            false);
        // A load that fails does not call the finish callback, so the wait runs out and the result
        // is false.
        return RunUntil([this] { return finished; }, 3);
    }

    LoadRestaurantManager& loader = *LoadRestaurantManager::Instance();
    std::vector<float> progress;
    bool finished = false;
};

TEST_F(RestaurantLoaderTest, AKitchenIsBuiltOnceAndKeptUntilAnotherIsAskedFor) {
    EXPECT_FALSE(LoadRestaurantManager::IsLoadedAnyLevelToday());
    ASSERT_TRUE(Load(1, 2, 2));
    EXPECT_EQ(progress, (std::vector<float>{10, 30, 50, 60, 70, 80, 95, 100}));
    EXPECT_TRUE(LoadRestaurantManager::IsLoadedAnyLevelToday());
    const Ref<RestaurantController> cafe = RestaurantController::Instance();

    // Tier 0 asks for endless play: the level passed in, 5, is dropped and CurrentLevel becomes 1.
    // The restaurant is the same, so the controller must be the same object as before.
    ASSERT_TRUE(Load(1, 5, 0));
    EXPECT_TRUE(GameplayManager::IsEndless);
    EXPECT_EQ(GameplayManager::CurrentLevel, 1);
    EXPECT_GT(Count(progress), 30);
    EXPECT_EQ(RestaurantController::Instance().Get(), cafe.Get());

    ASSERT_TRUE(Load(4, 1, 2));
    // The Ref does not keep its object alive: it turns false once loading restaurant 4 has
    // destroyed the first kitchen.
    EXPECT_FALSE(cafe);
    EXPECT_FALSE(LoadRestaurantManager::IsLoadedRestaurant(1));
}

TEST_F(RestaurantLoaderTest, EveryDishHasItsPictureAndItsTemplate) {
    for (const int rest : {1, 4}) {
        ASSERT_TRUE(Load(rest, 1, 2));
        for (const std::string& dish : ConfigsManager::Instance()->GetRestConfig().menuDataStructure.AllServeNames()) {
            EXPECT_TRUE(loader.GetBubbleSprites(rest).contains(dish)) << dish;
            EXPECT_TRUE(loader.GetGameplaySupportObject(rest).at(dish)) << dish;
        }
    }
}

TEST_F(RestaurantLoaderTest, AFailedLoadIsReportedAndKeepsNothing) {
    // Thrown straight out of LoadGameplay, before the listener below exists, so this failure is
    // not among the reported ones.
    EXPECT_THROW(Load(1, -1, 1), Error);
    const auto listener = Make<Object>();
    std::string reported;
    LoadRestaurantManager::LoadFailed.Add(listener.Get(), [&](const std::string& error) { reported = error; });

    const std::vector<std::array<std::string, 3>> cases = {
        {"Restaurant_1/DataFile.json", "{", "Load gameplay fail! (-1%)"},
        {"Restaurant_1/Items.json", R"({"items": []})", "Not equal items packed"},
        {"Restaurant_1/Timer.json", "{}", "Build Timers error"},
    };
    // Each round breaks one file, loads, and puts the sound text back, so that a round meets a
    // single fault and the final load finds good data again.
    for (const auto& [id, broken, error] : cases) {
        const std::string sound = DataFileText(id);
        ReplaceDataFile(id, broken);
        ExpectLoggedException(error);
        EXPECT_FALSE(Load(1, 1, 2));
        // Compared by its beginning, since the reported text may go on after the part named in the
        // table.
        EXPECT_TRUE(reported.starts_with(error)) << reported;
        EXPECT_FALSE(LoadRestaurantManager::IsLoadedRestaurant(1));
        ReplaceDataFile(id, sound);
    }
    EXPECT_TRUE(Load(1, 1, 2));
}

TEST_F(RestaurantLoaderTest, TheLevelStepBuysTheExpectedUpgradesAndStartsPlay) {
    RunScript("level 1 12 2");
    EXPECT_TRUE(GameplayManager::LevelStarted);
    EXPECT_GT(DataManager::GetItemUpgradeData(1, 1), 1);
}

}  // namespace
