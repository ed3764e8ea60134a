#pragma once

#include "data/config/item_map_configure.h"
#include "data/config/upgrade_cfg.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The level designers' panel on the map: pick a restaurant, pull its design data from the design sheet's export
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
    // The sheet, its script and its editing page are settings of the build. An id that is not a plain token of its
    // length reads as empty, so that a setting cannot change what the export address asks.
    static std::string SHEET_ID();
    static std::string MACRO_SCRIPT_ID();
    static std::string MACRO_SCRIPT_ID_NEW_USER() { return MACRO_SCRIPT_ID(); }
    static std::string GetMacroScriptId();
    static std::string linkDB();
    // The export address with "{0}" for the sheet and "{1}" for the action; empty while the build has no export.
    static std::string URL_EXPORT();
    // The addresses of each export, to which a restaurant's id is appended; empty while the build has no export.
    static std::string URL_DOWNLOAD_GP();
    static std::string URL_DOWNLOAD_ENDLESS();
    static std::string URL_DOWNLOAD_UPGRADE();
    static std::string URL_DOWNLOAD_UPGRADECHEAT();
    static std::string URL_DOWNLOAD_TABLEMAP();
    static std::string ExportUrl(Export kind, int restaurantId);
    // Where the game reads what was downloaded.
    static std::string TargetPath(Export kind, int restaurantId);
    // Whether the export's text reads as a file of its kind; it comes enciphered, as the game's files are.
    static bool IsValidExport(Export kind, const std::string& text);
    // What the download does with a reply that came: checks it, writes it where the game reads it and reloads.
    void StoreExport(Export kind, const std::string& text);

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
    // The first restaurant's name until a restaurant is chosen.
    static inline std::string nameResChoose;
    static inline std::vector<ItemLevelUpgradeCheat> listItemLevelCheat;
    static inline const engine::FreshStart::Keep atLaunch{isPlayCheat,   hasDownloadRes,          noAdInter,
                                                          idResChoose,   idResChooseUpgradeCheat, idResReSet,
                                                          nameResChoose, listItemLevelCheat};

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
    static Routine IEDownload(Ref<CheatRestaurantManager> panel, Export kind);
    void CreateItemRes(int id);
    void NeedDownload(const std::string& suffix, bool onFirstLine = false);
    void LoadUpgradeCheat(int restaurant, int level, int tier, int offset, bool replay);
    void Log1(const std::string& text);
    void Log2(const std::string& text);
};
