#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "progression/map_table/item_map_configure.h"
#include "upgrades/config/upgrade_cfg.h"

// The level designers' panel on the map: pick a restaurant, take its design data from the exports in a local folder
// (checked before anything is written where the game reads downloaded content), show a level's row, reset progress and
// play the level. Only a developer build has it; the restaurant rows and the map read its static choice in any build.
class CheatRestaurantManager : public SingletonPersistent<CheatRestaurantManager> {
    COMPONENT(CheatRestaurantManager, SingletonPersistent<CheatRestaurantManager>);

public:
    static constexpr const char* KeyUpgradeCheat = "KeyUpgradeCheat";

    // The kinds of export, by the action that the design sheet's export answers.
    enum class Export { Gameplay, Endless, Upgrade, UpgradeCheat, TableMap };

    static void SetRestaurantChoose(int idRes, const std::string& nameRes);
    static bool HasShowAdInter() { return !noAdInter; }
    // The export's file in the designers' folder, or empty when the setting leads out of the data folder.
    static std::string ExportPath(Export kind, int restaurantId);
    // Where the game reads what was downloaded.
    static std::string TargetPath(Export kind, int restaurantId);
    // Whether the export's text reads as a file of its kind. The recommended upgrades come enciphered.
    static bool IsValidExport(Export kind, const std::string& text);

    void ClickDownloadConfig() { Download(Export::Gameplay); }
    void ClickDownloadUpgrade() { Download(Export::Upgrade); }
    void ClickDownloadEndless();
    void ClickDownloadUpgradeCheat();
    void ClickDownloadGameConfig();
    void ClickSetLevel();
    void ClickBtnPlay();
    void OnClickForceUpgradeItems();
    void ClickBtnAddUpgrade();
    void ClickBtnSubUpgrade();
    void ResSetAllUpgrade();
    void ClickBtnRestCoin();
    void ClickBtnRestGem();
    void ClickBtnResetRest();
    void ClickBtnLinkDB();
    void ClickCheatAdsIter();
    // Opens the navigation on the restaurant and starts its download, unless it is already there to play.
    static void ShowNavigation(int restId);

    static inline bool isPlayCheat = false;
    static inline bool hasDownloadRes = false;
    static inline bool noAdInter = false;
    static inline int idResChoose = 1;
    static inline int idResChooseUpgradeCheat = 0;
    static inline int idResReSet = 0;
    // The café's name until a restaurant is chosen.
    static inline std::string nameResChoose;
    static inline std::vector<ItemLevelUpgradeCheat> listItemLevelCheat;

    int tierChoose = 1;
    int levelChoose = 1;
    Ref<InputField> inputTier, inputLevel;
    Ref<Text> txtNameResChoose, txtDownUpgradeRes, txtDownEndlesRes, txtDownloadUpgradeCheat, txtResetUpgradeCheat,
        txtCheatAdsInter;
    Ref<Text> txtIsFinish, txthardLv, txtTimeLv, txtNumCus, txtNumCusMenu, txtWinScore, txtTimeInitMin, txtTimeInitMax,
        txtTimeCusWait, txtTimebar, txtIsKey, txtRefillOrder;
    Ref<Text> txtLog1, txtLog2;
    bool isReady = false;
    std::vector<ItemMapConfigure> listRes;
    Ref<Node> gridView, transRoot, inforWQT, itemRes;
    std::vector<Ref<Text>> listInfoWQT;
    int foodEventRestId = 1000;
    int levelLoadData = 1;
    int tierLoadData = 1;
    bool isLvEndless = false;
    int numberAd = 0;

protected:
    void Start() override;
    void OnEnable() override;

private:
    static Ref<CheatRestaurantManager> Panel() { return IsInstanced() ? Instance() : nullptr; }
    void Download(Export kind);
    void CreateItemRes(int id);
    void NeedDownload(const std::string& suffix, bool onFirstLine = false);
    void LoadUpgradeCheat(int restaurant, int level, int tier, int offset, bool replay);
    void Log1(const std::string& text);
    void Log2(const std::string& text);
};
