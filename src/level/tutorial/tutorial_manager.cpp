/*
 * Picks the tutorial a level runs, loads its steps and records when it is done. OnSetupLevel looks
 * for the level's own tutorial in the restaurant's file, while SetupGeneralTut starts one from the
 * general file when an event of the missing list comes. Both go through LoadDataAndSetupStep,
 * which points currentLevelIndex at an entry of the shared data and currentStepIndex at its first
 * step. A currentLevelIndex of -1 means that no tutorial runs, whether or not a file is still
 * loaded. SetFinish stores the result and, when asked, ends the run.
 */
#include "level/tutorial/tutorial_manager.h"

#include "content/files/file_service.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "engine/core/fresh_start.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_data.h"

namespace Gameplay {
namespace {

constexpr const char* kFileName = "Tutorials";
constexpr const char* kNoLevelEntry =
    "Could not find steps data of Tutorial of current level (Try to repack Tutorial.json / GameplayConfigs.json)";
constexpr const char* kNoEventEntry = "Could not find steps data of Tutorial (Gen)";

// The event tutorials that are not done yet, in the configuration's order.
std::vector<GeneralTutorialConfig> missingGeneralTuts;
const FreshStart::Keep atLaunch{missingGeneralTuts};

int IndexOfMissing(TutorialEvent trigger) {
    return FindIndex(missingGeneralTuts,
                     [&](const GeneralTutorialConfig& config) { return config.trigger == trigger; });
}

// Compares level and stage but not the restaurant, so an ignore list in the general file matches
// the same level in every restaurant.
bool IsCurrentLevel(int level, int stage) {
    return level == GameplayManager::CurrentLevel && stage == GameplayManager::CurrentClass;
}

// Only a stored 1 counts as done. Without a data manager or a tutorial model the key counts as not
// done, so the tutorial is not ignored.
bool IsKeyDone(const std::string& key) {
    if (!DataManager::IsInstanced()) return false;
    const auto tutorials = DataManager::GetDataModel().tutorial;
    return tutorials && tutorials->GetInt(key) == 1;
}

// Null when it cannot be parsed, and then `error` may say why.
std::shared_ptr<TutorialData> ReadFile(int rest, std::string& error) {
    // Outside debug mode the file service loads by id and `error` stays empty. Debug mode parses
    // the text from the path itself and can report where parsing failed.
    if (!APIManager::IsLevelDebugMode()) {
        return FileService::LoadJsonFile<TutorialData>(TutorialManager::GetFileId(rest));
    }
    const std::string text =
        ZanforUtilities::ReadDebugFile(TutorialManager::Filepath(rest), "TutorialManager - File not found: ");
    try {
        return std::make_shared<TutorialData>(ParseJson<TutorialData>(text));
    } catch (const JsonError& problem) {
        error = Format(" | {}", problem.what());
        return nullptr;
    }
}

}  // namespace

void TutorialManager::LogTutorial(const std::string& line) {
    if (DeveloperSeam::IsSet(DeveloperSeam::Switch::LogTutorial)) Utilities::LogPurple(line);
}

TutorialStep* TutorialManager::Current() {
    // After the last step the index stands one past the end while HasTutorial is still true, so
    // the range check is what gives null then.
    if (!HasTutorial()) return nullptr;
    std::vector<TutorialStep>& steps = data->steps[currentLevelIndex].steps;
    return IsIndexIn(steps, currentStepIndex) ? &steps[currentStepIndex] : nullptr;
}

bool TutorialManager::HasStepFor(TutorialEvent trigger) {
    return HasTutorial() && AnyOf(data->steps[currentLevelIndex].steps,
                                  [&](const TutorialStep& step) { return step.trigger == trigger; });
}

// Item parts count from 0, so an item with a PartCount of 2 matches parts 0 and 1. SetupStep moves
// the index at its very end, so while SetAlreadyItems works this still looks at the step being
// applied.
bool TutorialManager::CurrentStepHasAlreadyItem(const std::string& itemName, int partIdx) {
    const TutorialStep* step = Current();
    return step && AnyOf(step->alreadyItems, [&](const TutorialStep::AlreadyItem& item) {
               return item.itemName == itemName && partIdx < item.PartCount();
           });
}

void TutorialManager::OnInit(bool onSyncServer) {
    // The first call passes whatever its argument, later ones only for a sync. OnSetupLevel can
    // therefore call this for each level without rebuilding the list.
    if (std::exchange(inited, true) && !onSyncServer) return;

    tutingGeneral = TutorialEvent::None;
    // A replayed or endless level counts every lesson done, so a run that begins there holds them until a sync.
    missingGeneralTuts =
        Filter(ConfigsManager::Instance()->Main().generalTutorialConfigs, [](const GeneralTutorialConfig& config) {
            return !APIManager::Instance()->IsFinishedTutorial(config.trigger);
        });
}

void TutorialManager::OnSetupLevel() {
    OnInit(false);
    ConfigsManager::Instance()->SetPreventTut();
    ResetThunderVariables();
    foodBubbleShowCount = 0;
    // Only the index is reset. The data stays, so LoadData can reuse it when the next level is in
    // the same restaurant.
    currentLevelIndex = -1;
    // An event tutorial that the last level left unfinished starts over when its event comes again.
    tutingGeneral = TutorialEvent::None;

    const bool finished = APIManager::Instance()->IsFinishedTutorial(TutorialEvent::None);
    if (finished || !ConfigsManager::Instance()->CurrentHasTutorial()) {
        LogTutorial("NOT TUT THIS LEVEL BECAUSE: APIManager.Instance.IsFinishedTutorial() = " +
                    Strings::ToString(finished));
    } else if (LoadDataAndSetupStep(kLevelTutorial)) {
        // A first step with another trigger is not applied by this call and stays waiting, unless
        // an event tutorial takes SetupLevel.
        SetupStep(TutorialEvent::SetupLevel);
    }
}

void TutorialManager::OnQuitGameplay() {
    if (HasTutorial() && data->steps[currentLevelIndex].breakMakesFinish) SetFinish(true);
}

// Releases this class's hold on the file; SetupStep keeps its own while it works on a step. The
// dataRestaurant left behind does no harm, as LoadData tests `data` first.
void TutorialManager::Dispose() {
    data = nullptr;
    currentLevelIndex = currentStepIndex = -1;
}

void TutorialManager::Abandon() {
    Dispose();
    Hide(nullptr, false);
    UIFocusHelper::Instance()->HideForcus();
    ResetThunderVariables();
}

// StartWithOneCustomerNumber keeps its value, since ApplySwitches sets it again whenever it turns
// StartWithOneCustomer on.
void TutorialManager::ResetThunderVariables() {
    StartWithOneCustomer = NotCallNewCustomer = FastCustomersGoTime = false;
    PauseFoodBubbleAfterActive = PauseClock = PauseHappyHour = PauseCombo = false;
    FoodNotBurnt = AngryFoodBar = MustStartWithThisOverrideOrders = false;
    ForcePosCusIndex = -1;
    OverrideOrders.clear();
}

std::string TutorialManager::GetFileId(int rest) {
    const std::string prefix = rest == kGeneralFile ? "" : FileService::GetPrefixRestaurantFile(rest);
    return prefix + kFileName + ZanforUtilities::DATA_EXTENSION;
}

std::string TutorialManager::Filepath(int rest) {
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    const bool isGeneral = rest == kGeneralFile;
    const bool isLocal = isGeneral ? loader->LoadResourceFromLocal_General() : loader->LoadResourceFromLocal(rest);
    const std::string folder = isGeneral ? ZanforUtilities::GetGeneralFolderPath(true, !isLocal)
                                         : ZanforUtilities::GetRestaurantFolderPath(rest, true, !isLocal);
    // A local file is named with its extension, a file from elsewhere without it.
    return folder + kFileName + (isLocal ? ZanforUtilities::DATA_EXTENSION : "");
}

std::shared_ptr<TutorialData> TutorialManager::LoadData(int rest) {
    if (data && dataRestaurant == rest) return data;

    std::string error;
    const std::shared_ptr<TutorialData> file = ReadFile(rest, error);
    if (!file) throw Error(Format("Tutorials.json can not deserialize! Rest: {}{}", rest, error));
    return file;
}

// The two constants of -1 play different parts here. In restaurant 3, kLevelTutorial reads file 3
// and matches level and stage; an id of 7 reads the general file and matches the entry whose level
// is 7.
bool TutorialManager::LoadDataAndSetupStep(int level) {
    const bool ofLevel = level == kLevelTutorial;
    const int rest = ofLevel ? GameplayManager::CurrentRestaurant : kGeneralFile;
    // Done before loading, so that if the new file throws, no index is left pointing into the old
    // one.
    if (dataRestaurant != rest) Dispose();
    data = LoadData(rest);
    dataRestaurant = rest;
    LoadBundle();

    const int index = FindIndex(data->steps, [&](const TutorialStepsForLevel& entry) {
        return ofLevel ? IsCurrentLevel(entry.level, entry.stage) : entry.level == level;
    });
    if (index < 0) {
        throw ExceptionMan::GetException_File(Filepath(rest), {ofLevel ? kNoLevelEntry : kNoEventEntry});
    }

    const TutorialStepsForLevel& entry = data->steps[index];
    // Leaves before the indices are set. Both callers have cleared currentLevelIndex by then, so a
    // skipped tutorial does not count as running.
    if (CheckIgnoredKeyAndLevel(entry.ignored_keys, entry.ignored_levels)) return false;
    // Stored before the first step runs, so leaving midway does not undo it.
    if (entry.setFinishOnShow) APIManager::Instance()->SetFinishedTutorial(TutorialEvent::None);
    currentLevelIndex = index;
    currentStepIndex = 0;
    return true;
}

bool TutorialManager::CheckIgnoredKeyAndLevel(const std::vector<std::string>& ignoredKeys,
                                              const std::vector<LevelConfigure>& ignoredLevels) {
    // One match in either list is enough; empty lists ignore nothing.
    if (AnyOf(ignoredKeys, IsKeyDone)) {
        LogTutorial("ignored tut by ignore_keys");
        return true;
    }
    if (AnyOf(ignoredLevels, [](const LevelConfigure& level) { return IsCurrentLevel(level.NumLevel, level.Class); })) {
        LogTutorial("ignored tut by ignore_levels");
        return true;
    }
    return false;
}

bool TutorialManager::SetupGeneralTut(TutorialEvent e) {
    // One event tutorial at a time: while one runs, other events cannot start a second.
    if (GameplayManager::IsEndless || tutingGeneral != TutorialEvent::None) return false;
    const int index = IndexOfMissing(e);
    if (index < 0) return false;
    const GeneralTutorialConfig& config = missingGeneralTuts[index];
    // Tested before Dispose, so a refusal up to here leaves the level's own tutorial running.
    if (CheckIgnoredKeyAndLevel(config.ignore_keys, config.ignore_levels)) return false;

    // A level tutorial that was running ends here, without counting as done.
    Dispose();
    if (!LoadDataAndSetupStep(config.id)) return false;
    // Set only after the entry was accepted, since a value left by a skipped tutorial would block
    // the other events.
    tutingGeneral = e;
    return true;
}

// With `turnAllOff` false the tutorial is stored as done but its remaining steps still play, and
// an event tutorial stays in the missing list until it really ends.
void TutorialManager::SetFinish(bool turnAllOff) {
    if (!HasTutorial()) return;
    if (turnAllOff) {
        currentLevelIndex = -1;
        Hide({}, true);
        UIFocusHelper::Instance()->HideForcus();
    }
    APIManager::Instance()->SetFinishedTutorial(tutingGeneral);
    // A level's own tutorial stops here and keeps its file loaded. An event tutorial goes on to
    // leave the missing list, so its event does not start it again, and to drop the general file.
    if (tutingGeneral == TutorialEvent::None || !turnAllOff) return;

    if (const int index = IndexOfMissing(tutingGeneral); index >= 0) {
        missingGeneralTuts.erase(missingGeneralTuts.begin() + index);
    }
    tutingGeneral = TutorialEvent::None;
    Dispose();
}

}  // namespace Gameplay
