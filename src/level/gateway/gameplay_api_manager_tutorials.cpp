/*
 * Stores and reads which tutorials are finished, as numbers under formatted keys in the save. A
 * tutorial with a trigger has one key for the whole game, and one without is keyed by restaurant,
 * level and stage. Endless runs and replays count as finished without a look at the keys, and a
 * developer override comes before everything else.
 */
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/values/bool_extra.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

namespace Gameplay {
namespace {

// Null without a save.
DataManagerBase* TutorialStore() {
    return DataManager::IsInstanced() ? DataManager::GetDataModel().tutorial.get() : nullptr;
}

// Each value is filled in on its own: (-1, 5, -1) keeps level 5 and takes the current restaurant
// and stage.
void FillInCurrent(int& rest, int& level, int& stage) {
    if (rest < 1) rest = GameplayManager::CurrentRestaurant;
    if (level < 1) level = GameplayManager::CurrentLevel;
    if (stage < 1) stage = GameplayManager::CurrentClass;
}

// Support can mark how far a player has come, which finishes every level's tutorial up to there.
bool IsCurrentLevelReached(DataManagerBase& store, int rest) {
    const int level = store.GetInt(Format(APIManager::TUT_REACHED_LEVEL_KEY, rest));
    const int stage = store.GetInt(Format(APIManager::TUT_REACHED_STAGE_KEY, rest));
    // Pairs compare the stage first and then the level. A mark at stage 2, level 3 covers stage 1,
    // level 10, but not stage 2, level 4. Both numbers must be above 0 for the mark to count.
    return level > 0 && stage > 0 &&
           std::pair(stage, level) >= std::pair(GameplayManager::CurrentClass, GameplayManager::CurrentLevel);
}

}  // namespace

std::string APIManager::GetKeyTutorial(int rest, int level, int stage) {
    return Format(TUT_LEVEL_KEY, rest, level, stage);
}

std::string APIManager::GetTutKeyOfCurrentRestLevelStage(TutorialEvent trigger) {
    // The key holds no restaurant or level, so finishing an event's tutorial once finishes it
    // everywhere.
    if (trigger != TutorialEvent::None) return Format(TUT_GENERAL_KEY, EnumName(trigger));
    return GetKeyTutorial(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                          GameplayManager::CurrentClass);
}

bool APIManager::IsFinishedTutorial(TutorialEvent trigger, int rest, int level, int stage) {
    if (const std::optional<bool> finished = DeveloperSeam::TutorialFinishedOverride()) return *finished;
    return GameplayManager::IsEndless || APILevelSupport::IsLevelReplay() ||
           IsFinishedTutorial_Core(trigger, rest, level, stage);
}

bool APIManager::IsFinishedTutorial_Core(TutorialEvent trigger, int rest, int level, int stage) {
    DataManagerBase* store = TutorialStore();
    // Without a save nothing could be remembered, so the tutorial counts as finished.
    if (!store) return true;
    if (trigger != TutorialEvent::None) return store->GetInt(GetTutKeyOfCurrentRestLevelStage(trigger)) != 0;
    FillInCurrent(rest, level, stage);
    // Any one of three is enough: the reached mark, a level on the ignored list, or the level's
    // own key.
    return IsCurrentLevelReached(*store, rest) || APIItemMapSupport::IsIgnoredKeyTut(rest, level, stage) ||
           store->GetInt(GetKeyTutorial(rest, level, stage)) != 0;
}

void APIManager::SetFinishedTutorial(TutorialEvent trigger, int rest, int level, int stage, bool setPreviousLevels) {
    DataManagerBase* store = TutorialStore();
    if (IsLevelDebugMode() || !store) return;
    // Must come before the keys are built, or they would hold the -1 of the defaults.
    FillInCurrent(rest, level, stage);
    if (trigger != TutorialEvent::None) {
        store->SetInt(GetTutKeyOfCurrentRestLevelStage(trigger), 1);
    } else if (setPreviousLevels) {
        // Two numbers per restaurant stand for the whole range, so no key per level is written.
        // IsCurrentLevelReached reads them back and needs both.
        store->SetInt(Format(TUT_REACHED_LEVEL_KEY, rest), level);
        store->SetInt(Format(TUT_REACHED_STAGE_KEY, rest), stage);
    } else {
        store->SetInt(GetKeyTutorial(rest, level, stage), 1);
    }
}

}  // namespace Gameplay
