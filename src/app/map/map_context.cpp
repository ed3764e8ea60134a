/*
 * Gives the steps of the map's popup chain a shared way to read the current restaurant and the
 * save, and to pass control on. Each step takes `next` and calls it directly, hands it to a window
 * as its close callback or runs it after a delay.
 */
#include "app/map/map_context.h"

#include "app/guide/tutorial_map_manager.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/level_configure.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/guide/tutorial_model.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"

namespace MapContext {

int Restaurant() {
    return MapView::Restaurant();
}

const TableGlobal& Settings() {
    return MapView::Settings();
}

DataManagerBase& TutorialFlags() {
    return *DataManager::GetDataModel().tutorial;
}

DataManagerBase& CommonFlags() {
    return *DataManager::GetDataModel().common;
}

// An empty level gives false, and so does a level already passed: the saved count must equal
// NumLevel exactly.
bool IsAtLevel(const std::optional<LevelConfigure>& level) {
    return level && level->RestID == Restaurant() && DataManager::GetRestaurantLevels(level->RestID) == level->NumLevel;
}

bool IsTutorialDue() {
    return TutorialMapManager::Instance()->CheckHasTutorialByLevel(LocationTutorial::Map, -1, -1);
}

Ref<UIPopWindows> OpenThen(const std::string& path, const Action& onClose) {
    return PopupManager::Open(path, {}, onClose);
}

void OpenIf(bool isDue, const std::string& path, const Action& next) {
    // Here `next` runs before this function returns, and it must not be empty.
    if (!isDue) return next();
    OpenThen(path, next);
}

void AskForRatingIf(bool isDue, const Action& next) {
    OpenIf(isDue, UIConstants::UIRateNew, next);
    if (isDue) GameAnalyticManager::TrackEvent("Auto_UIRateNew");
}

void UnblockAfter(float seconds, const Action& next) {
    const Ref<WorldMapUIController> hud = WorldMapUIController::Instance();
    const auto unblock = [hud, next] {
        // The mask comes down before `next`, so a step that raises it again is not undone.
        hud->HidePreventTouch();
        next();
    };
    Tween::Delay(seconds, unblock).SetRealTime().SetTarget(hud);
}

}  // namespace MapContext
