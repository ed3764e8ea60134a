/*
 * Loads the level files of restaurants and keeps the rows of the level being played. Load fills
 * one entry of `stuffs` for each restaurant, with separate files for normal and endless levels,
 * and the look-ups return pointers into those files. OnSetupLevel chooses gameplayRow and menuRow,
 * or endlessRow, and checks the choice. GenerateOrders builds on these rows, so outside endless
 * mode a level must be set up first.
 */
#include "kitchen/level_data/gameplay_data_manager.h"

#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/common/data_file_reader.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/level_data_error.h"
#include "kitchen/level_data/order_generator.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/game_analytic_manager.h"

namespace Gameplay {
namespace {

const char* LevelFileName(bool endless) {
    return endless ? ZanforUtilities::DATA_FILE_ENDLESS_FILENAME : ZanforUtilities::DATA_FILE_FILENAME;
}

std::string DebugPath(int rest, bool endless) {
    return ZanforUtilities::GetRestaurantFolderPath(rest, true) + LevelFileName(endless) +
           ZanforUtilities::DATA_EXTENSION;
}

template <class File>
std::shared_ptr<File> ReadLevelFile(int rest, bool endless) {
    return ReadDataFile<File>(ZanforUtilities::GetRestaurantFileId(rest, LevelFileName(endless)),
                              DebugPath(rest, endless), "GameplayDataManager - File data not found.\nPath: ");
}

// One half of a row, which keeps the whole file alive.
template <class Half>
std::shared_ptr<const Half> HalfOf(const std::shared_ptr<const DataRow>& row, Half DataRow::* half) {
    // The pointer aims at the member but shares ownership with the row. A null row has to be
    // caught first, as there is no member to point at.
    return row ? std::shared_ptr<const Half>(row, &(*row.*half)) : nullptr;
}

}  // namespace

bool GameplayDataManager::CheckAndLoad(int rest) {
    return Load(rest, GameplayManager::IsEndless);
}

// Returns true at once if the file for this mode is already there, and false if the configuration
// or the file can't be loaded. Restaurant numbers start at 1; a lower one throws.
bool GameplayDataManager::Load(int rest, bool endless) {
    if (rest < 1) throw Error(Format("CheckAndLoad, Param: {}", rest));
    // Works on a copy of the entry, so a failed load leaves `stuffs` as it was and a file already
    // loaded for the other mode is carried over.
    Stuffs entry = Find(rest) ? *Find(rest) : Stuffs{};
    const auto isLoaded = [&] { return endless ? entry.dataFileEndless != nullptr : entry.dataFile != nullptr; };
    if (isLoaded()) return true;
    if (!ConfigsManager::Instance()->LoadGameplayConfig(rest)) return false;

    // Debug runs don't read the version file; GetGamePlayDBVersion then has the data file's own
    // version to fall back on.
    if (!DeveloperSeam::IsDebugRun()) {
        entry.dataVersion = FileService::LoadJsonFile<DataFileVersion>(
            ZanforUtilities::GetRestaurantFileId(rest, ZanforUtilities::DATA_FILE_VERSION_FILENAME));
    }
    if (endless) {
        entry.dataFileEndless = ReadLevelFile<DataFileEndless>(rest, endless);
    } else {
        entry.dataFile = ReadLevelFile<DataFile>(rest, endless);
    }
    if (!isLoaded()) return false;
    stuffs[rest] = std::move(entry);
    // Must follow the store above, because UpdateTimeBurnInEndless finds the file through
    // `stuffs`.
    if (endless) UpdateTimeBurnInEndless();
    return true;
}

// Drops the normal and the endless file but keeps the version, then loads only the file of the
// current mode. The other one is read again when next asked for.
bool GameplayDataManager::ResetAndLoad(int rest) {
    if (Find(rest)) stuffs[rest] = {.dataVersion = stuffs[rest].dataVersion};
    return CheckAndLoad(rest);
}

void GameplayDataManager::Dispose(int rest) {
    ZanforUtilities::DisposeDictionary(stuffs, rest);
}

std::string GameplayDataManager::Filepath(int rest) const {
    return DebugPath(rest < 1 ? GameplayManager::CurrentRestaurant : rest, GameplayManager::IsEndless);
}

GameplayDataManager::GameplayDataManager() {
    // The callback captures `this`, so it may be called only while the manager exists.
    GameAnalyticManager::levelDataVersion = [this] { return GetGamePlayDBVersion(); };
}

// The version file comes first, then the normal level file. With neither, as when only an endless
// file is loaded in a debug run, the result is empty.
std::string GameplayDataManager::GetGamePlayDBVersion() const {
    const Stuffs* entry = Find(GameplayManager::CurrentRestaurant);
    if (!entry) return {};
    if (entry->dataVersion && !entry->dataVersion->dbVersion.empty()) return entry->dataVersion->dbVersion;
    return entry->dataFile ? entry->dataFile->dbVersion : "";
}

// The pointer leads into `stuffs`, so don't hold it across Dispose or a reload of the same
// restaurant.
const GameplayDataManager::Stuffs* GameplayDataManager::Find(int rest) const {
    const auto found = stuffs.find(rest);
    return found != stuffs.end() ? &found->second : nullptr;
}

// `table` selects the normal or the replay levels. Level 1, tier 1 is levels[0].classes[0]; a
// number out of range gives null.
std::shared_ptr<const DataRow> GameplayDataManager::FindRow(int rest, LevelTable table, int level, int tier) const {
    const Stuffs* entry = Find(rest);
    if (!entry || !entry->dataFile) return nullptr;
    const std::vector<LevelData>& levels = *entry->dataFile.*table;
    // The level is checked first, because the second test already indexes with it.
    if (!IsIndexIn(levels, level - 1) || !IsIndexIn(levels[level - 1].classes, tier - 1)) return nullptr;
    return {entry->dataFile, &levels[level - 1].classes[tier - 1]};
}

// The look-ups load the normal levels even while an endless level is the current one: screens ask at any time.
std::shared_ptr<const GameplayDataRow> GameplayDataManager::GetGameplayData(int restaurant, int level, int theClass) {
    // The result of Load is not needed: after a failed load FindRow finds no file and the caller
    // gets null.
    Load(restaurant, false);
    return HalfOf(FindRow(restaurant, &DataFile::levels, level, theClass), &DataRow::gameplay);
}

std::shared_ptr<const GameplayDataRow> GameplayDataManager::GetGameplayDataReplay(int restaurant, int level,
                                                                                  int theClass) {
    Load(restaurant, false);
    return HalfOf(FindRow(restaurant, &DataFile::levels_replay, level, theClass), &DataRow::gameplay);
}

// Doesn't load anything, unlike GetGameplayData: it returns null until the restaurant's normal
// file is in memory.
std::shared_ptr<const MenuDataRow> GameplayDataManager::GetMenuDataRow(int restId, int level, int tier) const {
    return HalfOf(FindRow(restId, &DataFile::levels, level, tier), &DataRow::menu);
}

std::shared_ptr<const MenuDataRow> GameplayDataManager::GetCurrentMenuDataRowReplay(int restaurant, int level,
                                                                                    int theClass) const {
    return HalfOf(FindRow(restaurant, &DataFile::levels_replay, level, theClass), &DataRow::menu);
}

std::shared_ptr<const MenuDataRow> GameplayDataManager::GetCurrentMenuDataRow() const {
    return GetMenuDataRow(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                          GameplayManager::CurrentClass);
}

// Returns -1 when the level has no row.
int GameplayDataManager::GetCustomerNumber(int restaurant, int level, int theClass) {
    Load(restaurant, false);
    const auto row = GetMenuDataRow(restaurant, level, theClass);
    return row ? GetCustomerNumber(*row) : -1;
}

void GameplayDataManager::OnSetupLevel(bool isNotNextEndlessLevel,
                                       const std::optional<GameplayDataRow>& customGameplayDataRow) {
    // A row given in place of the level's own still plays the level's menu.
    if (customGameplayDataRow) {
        if (!GameplayManager::IsEndless) SelectLevelRows();
        // The row is copied because it belongs to the caller. It is used as given, without going
        // through ValidateDB.
        gameplayRow = std::make_shared<GameplayDataRow>(*customGameplayDataRow);
        return;
    }
    if (GameplayManager::IsEndless) {
        SelectEndlessRow(!isNotNextEndlessLevel);
    } else {
        SelectLevelRows();
    }
    NeedToKeepNumberOT3InLevelTime = false;
    ValidateDB();
}

void GameplayDataManager::SelectEndlessRow(bool moveOn) {
    const int rest = GameplayManager::CurrentRestaurant;
    const auto file = CheckAndLoad(rest) ? Find(rest)->dataFileEndless : nullptr;
    // The code below relies on Raise not returning: it uses `file`, and the clamp needs at least
    // one row.
    if (!file || file->rows.empty()) LevelDataError::Raise("This restaurant has no endless levels!");

    // A reference, so the clamped number becomes the game's current level. With 10 rows, moving on
    // from level 10 stays at 10, and a level of 0 becomes 1.
    int& level = GameplayManager::CurrentLevel;
    level = std::clamp(moveOn ? level + 1 : level, 1, Count(file->rows));
    // Clearing the normal rows keeps the previous level's data out of an endless one, and makes
    // ValidateDB return at once.
    gameplayRow = nullptr;
    menuRow = nullptr;
    endlessRow = {file, &file->rows[level - 1].gameplay};
}

void GameplayDataManager::SelectLevelRows() {
    const int rest = GameplayManager::CurrentRestaurant;
    const int level = GameplayManager::CurrentLevel;
    const int tier = GameplayManager::CurrentClass;
    // A replay uses its own table if it has a row for this level; otherwise the normal rows below
    // replace both pointers.
    if (APILevelSupport::IsLevelReplay() && APIItemMapSupport::IsUseNewDBReplay(rest)) {
        gameplayRow = GetGameplayDataReplay(rest, level, tier);
        menuRow = GetCurrentMenuDataRowReplay(rest, level, tier);
        if (gameplayRow) return;
    }
    // The gameplay row has to be fetched first, since that call loads the file and the menu
    // look-up does not.
    gameplayRow = GetGameplayData(rest, level, tier);
    menuRow = GetCurrentMenuDataRow();
    if (!gameplayRow) LevelDataError::Raise("This restaurant has no such level!");
}

void GameplayDataManager::ValidateDB() const {
    if (!gameplayRow) return;
    const GameplayDataRow& row = *gameplayRow;
    if (row.IsModeTime()) {
        if (row.timeLevel <= 0) LevelDataError::Raise("This is a level by time but the time is 0!");
    } else if (row.IsModeLike() && TotalCusCurrentLevel() < row.winScore) {
        LevelDataError::Raise(
            Format("Total cus of this level is {0}, but the goal is {1}!", TotalCusCurrentLevel(), row.winScore));
    } else if (row.timeLevel > 0) {
        LevelDataError::Raise("This is NOT a level by time but the time is greather than 0!");
    }
}

int GameplayDataManager::TotalCusCurrentLevel() const {
    // A customer number in the gameplay row takes precedence over the total of the menu's orders.
    if (gameplayRow && gameplayRow->numCus >= 1) return gameplayRow->numCus;
    if (!gameplayRow || !menuRow) throw Error("TotalCusCurrentLevel can not get cus data null");
    return menuRow->TotalCusByOrdersColumn();
}

// A null menuDataRow stands for the current level's menu. Endless mode uses neither the argument
// nor the selected rows.
Orders GameplayDataManager::GenerateOrders(const MenuDataRow* menuDataRow) {
    ConfigsManager* configs = ConfigsManager::Instance();
    const OrderGenerator generator(configs->GetRestConfig().menuDataStructure);
    if (GameplayManager::IsEndless) return generator.GenerateOrders_Endless(configs->Main()._MinOrderNumberEndless);

    if (!menuDataRow) menuDataRow = menuRow.get();
    if (!menuDataRow || !gameplayRow) LevelDataError::Raise("No level is set up to make orders for!");
    // A copy, so that the debug value for numOT3 does not reach the loaded file.
    MenuDataRow menu = *menuDataRow;
    if (DeveloperSeam::IsSet(DeveloperSeam::Switch::LogDataRow) && DeveloperSeam::IsSwitchOn("numOT3")) {
        menu.numOT3 = DeveloperSeam::SwitchOr("numOT3", 0);
    }

    const int numCus = gameplayRow->numCus;
    // The order of these tests matters. The last generator is reached only by a level by time that
    // has no customer number, and only there is the OT3 number marked to be kept, unless it is
    // kRandomOT3.
    if (menu.numOT3 <= MenuDataRow::kByOrderTypes) return generator.GenerateOrders_OldCases(menu, numCus);
    if (numCus >= 1 || !gameplayRow->IsModeTime()) return generator.GenerateFinalOrdersWithNumberOfOT3(menu, numCus);
    if (menu.numOT3 != MenuDataRow::kRandomOT3) NeedToKeepNumberOT3InLevelTime = true;
    return generator.GenerateOrdersForLevelTime(menu);
}

// With an item given, or with no kitchen yet, a single update is made. Otherwise it goes through
// the items in the restaurant's endless speed list and stops at the first update that returns
// false.
void GameplayDataManager::UpdateTimeBurnInEndless(const HierachyItem* item, const Vostrel::SpineController* animation) {
    const Stuffs* entry = Find(GameplayManager::CurrentRestaurant);
    if (!entry || !entry->dataFileEndless) return;
    std::vector<GameplayDataRowEndless> rows;
    for (const DataRowEndless& row : entry->dataFileEndless->rows) rows.push_back(row.gameplay);

    ConfigsManager* configs = ConfigsManager::Instance();
    const Ref<RestaurantController> kitchen = RestaurantController::Instance();
    if (item || !kitchen) {
        configs->UpdateLevelsSpineTimescale_Endless(rows, item, animation);
        return;
    }
    // The kitchen of the previous restaurant lasts until the end of the frame in which the next one loads.
    const auto& speeds = configs->GetRestConfig().spineTimeScaleItems_Endless;
    if (!speeds || kitchen->Restaurant != GameplayManager::CurrentRestaurant) return;
    for (const SpineTimescaleByItem& speed : *speeds) {
        if (!configs->UpdateLevelsSpineTimescale_Endless(rows, kitchen->TryGetHierachyItem(speed.itemName))) break;
    }
}

// Does nothing outside debug runs or before the normal file is loaded. A match at level 12 is
// logged as "12" for tier 1 and as "12, class: 2" for tier 2, after the mode's name.
void GameplayDataManager::FindLevelMode(int rest, MODE_GAMEPLAY mode) const {
    const Stuffs* entry = Find(rest);
    if (!DeveloperSeam::IsDebugRun() || !entry || !entry->dataFile) return;
    int level = 0;
    for (const LevelData& data : entry->dataFile->levels) {
        ++level;
        for (int tier = 1; tier <= Count(data.classes); ++tier) {
            if (!data.classes[tier - 1].gameplay.IsMode(mode)) continue;
            Log::Info(Format("{}: {}{}", EnumName(mode), level, tier > 1 ? Format(", class: {}", tier) : ""));
        }
    }
}

}  // namespace Gameplay
