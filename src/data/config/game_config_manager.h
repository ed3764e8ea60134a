#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

struct APIResultBase;
struct TableAchievement;
struct TableAds;
struct TableAudio;
struct TableBooster;
struct TableBundle;
struct TableBundleGamePlay;
struct TableBundleUI;
struct TableCoinPack;
struct TableDailyBonus;
struct TableDailyQuest;
struct TableDailyTask;
struct TableDecorate;
struct TableDynamicOffer;
struct TableEventCollection;
struct TableFailurePack;
struct TableFakeIAP;
struct TableFlavorPack;
struct TableGemSpecialOffer;
struct TableGlobal;
struct TableHappiness;
struct TableIAP;
struct TableLanguage;
struct TableLollipop;
struct TableLuckyBox;
struct TableMap;
struct TableMiniGame;
struct TablePiggyBank;
struct TableRecommendBoost;
struct TableSocial;
struct TableSocialAvatar;
struct TableSocialSticker;
struct TableSpecialEvent;
struct TableSpecialOffer;
struct TableSpecialOfferV2;
struct TableSpinWheel;
struct TableStarGift;
struct TableStarterPack;
struct TableStarterPackAB;
struct TableStarterPackFailure;
struct TableStarterPackMega;
struct TableStarterPackSuper;
struct TableStarterPackV2;
struct TableStore;
struct TableStoreCommon;
struct TableTrophy;
struct TableTutorialMap;
struct TableUpgrade;
struct TableUserAvatar;
struct TableWhatNew;

ENUM(FILE_CONFIG_TYPE, OLD_USER = 1, NEW_USER = 2);

// Holds the configuration tables. They are loaded as a block at boot and whenever the save is replaced, and the whole
// block comes from the build when one of them fails. A reload makes new objects, so a kept table keeps its old values.
// What knows the features' tables (their loading and order) is in app/boot/game_config_manager_tables.cpp, which hands
// it down as `featureTables` before the managers are made.
class GameConfigManager : public SingletonPersistent<GameConfigManager> {
    COMPONENT(GameConfigManager, SingletonPersistent<GameConfigManager>);

    static constexpr const char* FOLDER_PATH_NEW_USER = "FileConfigsV2";
    static constexpr const char* FOLDER_PATH = "FileConfigs";
    // The built-in tables of the save's economy.
    static std::string GetFileConfigFolderPath();

    void Init();
    void CheckReloadConfig();
    // False when the save now belongs to another economy than the loaded tables.
    bool IsReadConfigOk() const;
    void LoadConfig();
    void LoadConfigInBuild();
    // Reloads the map table alone.
    void GetTableMapPersistent();
    // For designers: writes the starter packs, with a super pack for every restaurant, to the data folder.
    void ExportStarterPackJson() const;

    // What the manager does with the features' tables, which only the boot knows. Each runs where the manager's own
    // body stood; one that was not handed down does nothing.
    struct FeatureTables {
        // Makes the tables that fill themselves, after the upgrades' own, as the manager wakes.
        std::function<void(GameConfigManager&)> make;
        // Loads every table, in one list and its order, from the build or from the downloads.
        std::function<void(GameConfigManager&, bool inBuild)> load;
        // Clears what a reload must not keep, after the upgrades' rows.
        std::function<void()> clearBeforeReload;
        // Sets the achievements' and the daily tasks' day.
        std::function<void()> resetDay;
    };
    static inline FeatureTables featureTables;

    // A table was missing or empty. Every load from then on takes the built-in copies.
    static inline bool MarkDirty = false;
    static inline const engine::FreshStart::Keep atLaunch{featureTables, MarkDirty};
    bool readConfig = false;
    bool lastCheckUserType = false;
    // Nothing reads these two: the economy of the save picks the files. Every Init clears the first.
    bool FORCE_READ_LOCAL = false;
    FILE_CONFIG_TYPE file_config_type = FILE_CONFIG_TYPE::NEW_USER;

    // Null before the first Init.
    std::shared_ptr<TableMap> tableMap;
    std::shared_ptr<TableBundleGamePlay> tableBundleGameplay;
    std::shared_ptr<TableAudio> tableAudio;
    std::shared_ptr<TableBundleUI> tableBundleUI;
    std::shared_ptr<TableLollipop> tableLollipop;
    std::shared_ptr<TableStore> tableStore;
    std::shared_ptr<TableDailyBonus> tableDailyBonus;
    std::shared_ptr<TableHappiness> tableHappiness;
    std::shared_ptr<TableStarterPack> tableStarterPack;
    std::shared_ptr<TableBooster> tableBooster;
    std::shared_ptr<TableBundle> tableBundle;
    std::shared_ptr<TableStoreCommon> tableStoreCommon;
    std::shared_ptr<TableIAP> tableIAP;
    std::shared_ptr<TableSocialAvatar> tableSocialAvatar;
    std::shared_ptr<TableAchievement> tableAchievement;
    std::shared_ptr<TableTutorialMap> tableTutorialMap;
    std::shared_ptr<TableUserAvatar> tableUserAvatar;
    std::shared_ptr<TableSocial> tableSocial;
    std::shared_ptr<TableGlobal> tableGlobal;
    std::shared_ptr<TableTrophy> tableTrophy;
    std::shared_ptr<TableLuckyBox> tableLucky;
    std::shared_ptr<TableWhatNew> tableWhatNew;
    std::shared_ptr<TableLanguage> tableLanguage;
    std::shared_ptr<TableCoinPack> tableCoinPack;
    std::shared_ptr<TableSocialSticker> tableSocialSticker;
    std::shared_ptr<TableRecommendBoost> tableRecommendBoost;
    std::shared_ptr<TableSpecialOffer> tableSpecialOffer;
    std::shared_ptr<TableDailyQuest> tableDailyQuest;
    std::shared_ptr<TableStarterPackSuper> tableStarterPackSuper;
    std::shared_ptr<TableStarterPackMega> tableStarterPackMega;
    std::shared_ptr<TablePiggyBank> tablePiggyBank;
    std::shared_ptr<TableStarterPackFailure> tableStarterPackFailure;
    std::shared_ptr<TableFailurePack> tableFailurePack;
    std::shared_ptr<TableStarterPackAB> tableStarterPackAB;
    std::shared_ptr<TableMiniGame> talbeMiniGame;
    std::shared_ptr<TableSpecialEvent> tableSpecialEvent;
    std::shared_ptr<TableEventCollection> tableCollectEvent;
    std::shared_ptr<TableStarterPackV2> tableStarterPackV2;
    std::shared_ptr<TableStarGift> tableStarGift;
    std::shared_ptr<TableFakeIAP> tableFakeIAP;
    std::shared_ptr<TableGemSpecialOffer> tableGemSpecialOffer;
    std::shared_ptr<TableFlavorPack> tableFlavorPack;
    std::shared_ptr<TableSpecialOfferV2> tableSpecialOfferV2;
    std::shared_ptr<TableDynamicOffer> tableDynamicOffer;

    // These fill themselves: from the remote configuration, and from each restaurant's files.
    std::shared_ptr<TableAds> adsConfig;
    std::shared_ptr<TableUpgrade> tableUpgrade;
    std::shared_ptr<TableDecorate> tableDecorate;
    // Not in the loaded block: they hold what the manager is given as it is made. The wheel is given the game's own
    // copy; the daily tasks are given none, which keeps them out of play.
    std::shared_ptr<TableDailyTask> tableDailyTask;
    std::shared_ptr<TableSpinWheel> tableSpinWheel;

protected:
    void Awake() override;

private:
    void LoadTables(bool inBuild);
    static void InitAchievementAndDailyTask();
    void OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void OnAfterLogOutEvent();
    void OnAfterChooseDataEvent2(bool chooseLocal);
};
