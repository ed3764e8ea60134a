/*
 * Checks the gateway through which the level reaches tutorial marks, sounds and the player's save.
 * The tests set the current level and stage in static fields of the gameplay manager, and the
 * gateway reads them when it is asked.
 */
#include "level/gateway/gameplay_api_manager.h"

#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "developer/debug/debug_go.h"
#include "harness/game_test.h"
#include "level/play/gameplay_manager.h"

namespace {

using namespace Gameplay;

class GatewayTest : public GameTest {
protected:
    APIManager& gateway = *APIManager::Instance();
};

TEST_F(GatewayTest, TheReachedMarkFinishesTheTutorialsUpToIt) {
    // The mark stands at level 5 of stage 2. Stages are compared first: level 20 of stage 1 counts
    // as finished, while level 1 of stage 3 does not.
    gateway.SetFinishedTutorial(TutorialEvent::None, 1, 5, 2, true);
    const std::tuple<int, int, bool> cases[] = {{20, 1, true}, {5, 2, true}, {6, 2, false}, {1, 3, false}};
    for (const auto& [level, stage, finished] : cases) {
        GameplayManager::CurrentLevel = level;
        GameplayManager::SetStage(stage);
        EXPECT_EQ(gateway.IsFinishedTutorial(TutorialEvent::None), finished) << level << " " << stage;
    }
}

TEST_F(GatewayTest, TutorialsAreStoredByLevelOrByTheirEventsName) {
    gateway.SetFinishedTutorial(TutorialEvent::BurntFood);
    gateway.SetFinishedTutorial(TutorialEvent::None, 4, 7);
    EXPECT_EQ(DataManager::GetDataModel().tutorial->GetInt("gameplay_BurntFood"), 1);
    // Without an event the key is built from the numbers, with 1 as the default for the last.
    EXPECT_EQ(DataManager::GetDataModel().tutorial->GetInt("gameplay_4_7_1"), 1);

    // At stage 0 tutorials count as finished although nothing is stored; the core query looks at
    // the stored mark alone.
    GameplayManager::SetStage(0);
    EXPECT_TRUE(gateway.IsFinishedTutorial(TutorialEvent::CatchUp));
    EXPECT_FALSE(gateway.IsFinishedTutorial_Core(TutorialEvent::CatchUp));
}

TEST_F(GatewayTest, SoundsWaitForTheLevelUnlessForced) {
    gateway.PlaySound(TypeAudio::Sound_Trash);
    gateway.PlaySound(TypeAudio::Sound_Error, true);
    EXPECT_FALSE(Plays("Sound_Trash"));
    EXPECT_TRUE(Plays("Sound_Error"));

    // The level starts after this call but before the half second is over, and the sound is still
    // heard.
    gateway.PlaySound_TapFood({}, 0.5f);
    GameplayManager::LevelStarted = true;
    EXPECT_FALSE(Plays("Sound_Tap_Food"));
    EXPECT_TRUE(RunUntil([] { return Plays("Sound_Tap_Food"); }, 0.6f));
}

TEST_F(GatewayTest, EachSexAndMoodTakesItsVoicesInTurn) {
    // The turn is kept by sex and mood, not by customer: the second happy man gets the second
    // voice.
    gateway.PlaySound("Theo", true);
    gateway.PlaySound("Bruno", true);
    gateway.PlaySound("Margot", false);
    EXPECT_TRUE(Plays("Happy_Male1") && Plays("Happy_Male2") && Plays("Angry_Female1"));
    EXPECT_THROW(gateway.PlaySound("Nobody", true), Error);
}

TEST_F(GatewayTest, TheDebugModeLeavesTheSaveAlone) {
    const int gems = gateway.Gems();
    const Ref<Node> debug = Node::Create("Debug");
    debug->AddComponent<DebugGo>();
    gateway.SetFinishedTutorial(TutorialEvent::BurntFood);
    gateway.OnLevelCompleted(true, 50);
    // In debug mode the balance reads 100; the saved one returns unchanged once the node is gone.
    EXPECT_EQ(gateway.Gems(), 100);
    DestroyNow(debug);
    EXPECT_EQ(gateway.Gems(), gems);
    EXPECT_EQ(DataManager::GetLevelStage(1, 1), 0);
    EXPECT_FALSE(gateway.IsFinishedTutorial(TutorialEvent::BurntFood));
}

}  // namespace
