#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "kitchen/level_data/data_file.h"

namespace Vostrel {
class SpineController;
}

namespace Gameplay {

class HierachyItem;

// The one to three dishes that a customer asks for.
using Order = std::vector<std::string>;
using Orders = std::vector<Order>;

// Keeps the restaurants' level files, and the rows of the level being played.
class GameplayDataManager : public SingletonTiny<GameplayDataManager> {
public:
    // Names the played restaurant's data version to the analytics, which add it to every event.
    GameplayDataManager();

    // --- The files ---

    // Loads the file of the mode being played. False when it cannot be read, and then nothing is kept.
    bool CheckAndLoad(int rest);
    bool ResetAndLoad(int rest);
    // -1 forgets every restaurant.
    void Dispose(int rest = -1);
    void ClearStuffCache(int restId) { stuffs.erase(restId); }
    std::string Filepath(int rest = -1) const;
    std::string GetGamePlayDBVersion() const;

    // --- Any level. Null when there is no such row; a row that is held outlives Dispose. ---

    std::shared_ptr<const GameplayDataRow> GetGameplayData(int restaurant, int level, int theClass);
    std::shared_ptr<const GameplayDataRow> GetGameplayDataReplay(int restaurant, int level, int theClass);
    // These three load nothing, so ask for the gameplay row first.
    std::shared_ptr<const MenuDataRow> GetMenuDataRow(int restId, int level, int tier) const;
    std::shared_ptr<const MenuDataRow> GetCurrentMenuDataRowReplay(int restaurant, int level, int theClass) const;
    std::shared_ptr<const MenuDataRow> GetCurrentMenuDataRow() const;
    // The menu's number of orders, or -1.
    int GetCustomerNumber(int restaurant, int level, int theClass);
    int GetCustomerNumber(const MenuDataRow& row) const { return row.TotalCusByOrdersColumn(); }

    // --- The level being played. Bad data throws. ---

    // A custom row replaces the rules and nothing else. Without `isNotNextEndlessLevel` the endless level moves on.
    void OnSetupLevel(bool isNotNextEndlessLevel = true,
                      const std::optional<GameplayDataRow>& customGameplayDataRow = std::nullopt);
    void ValidateDB() const;
    // Null before a level is set up, and in the endless mode.
    const GameplayDataRow* CurrentGameplayDataRow() const { return gameplayRow.get(); }
    const GameplayDataRow* GetCurrentGamePlayDataRow() const { return gameplayRow.get(); }
    const MenuDataRow* CurrentMenuDataRow() const { return menuRow.get(); }
    // Null until an endless level is set up.
    const GameplayDataRowEndless* CurrentGameplayDataRowEndless() const { return endlessRow.get(); }
    int TotalCusCurrentLevel() const;
    // One order for each customer, in order of arrival. Without a row, from the current one.
    Orders GenerateOrders(const MenuDataRow* menuDataRow = nullptr);
    // Gives the item, or else every item of the kitchen, the burn times of the endless rows.
    void UpdateTimeBurnInEndless(const HierachyItem* item = nullptr,
                                 const Vostrel::SpineController* animation = nullptr);

    // For developers: logs the levels that have the mode.
    void FindLevelMode(int rest, MODE_GAMEPLAY mode) const;

    // A timed level that reuses its orders has three-dish orders in its first pass only.
    bool NeedToKeepNumberOT3InLevelTime = false;

private:
    struct Stuffs {
        std::shared_ptr<const DataFileVersion> dataVersion;
        std::shared_ptr<const DataFile> dataFile;
        std::shared_ptr<const DataFileEndless> dataFileEndless;
    };
    using LevelTable = std::vector<LevelData> DataFile::*;

    bool Load(int rest, bool endless);
    const Stuffs* Find(int rest) const;
    std::shared_ptr<const DataRow> FindRow(int rest, LevelTable table, int level, int tier) const;
    void SelectEndlessRow(bool moveOn);
    void SelectLevelRows();

    std::map<int, Stuffs> stuffs;
    std::shared_ptr<const GameplayDataRow> gameplayRow;
    std::shared_ptr<const MenuDataRow> menuRow;
    std::shared_ptr<const GameplayDataRowEndless> endlessRow;
};

}  // namespace Gameplay
