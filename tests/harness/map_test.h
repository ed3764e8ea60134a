#pragma once

#include "app/guide/tutorial_map_manager.h"
#include "app/map/map_context.h"
#include "app/map/map_controller.h"
#include "app/map/world_map_controller.h"
#include "app/map/world_map_ui_controller.h"
#include "data/save/data_restaurant.h"
#include "foundation/scenes/scene_name.h"
#include "harness/reward_test.h"

/// The game on its world map, without the guided tutorials. Set the save up, then enter.
class MapTest : public RewardTest {
protected:
    MapTest() {
        TutorialMapManager::ListTutorial.clear();
        Unlock(1);
    }

    static void EnterMap() {
        Scenes::Load(SceneName::SCENE_MAP);
        RunFrames(3);
    }
    /// Claims the day's daily bonus that the map opens, by taps, and waits until its window has gone.
    static void ClaimDailyBonus() {
        RunScript("include " + SourcePath("tests/journeys/shared/claim_daily_bonus.drive"));
    }
    static void Unlock(int restId) { DataManager::GetDataRes(restId)->SetUnlockState(1); }
    static Ref<MapController> Map() { return MapController::Instance(); }
    static Ref<WorldMapUIController> Hud() { return WorldMapUIController::Instance(); }
};
