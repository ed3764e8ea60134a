#include "data/config/game_config_manager.h"

#include "data/rules/game_utils.h"
#include "engine/io/files.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/events/event_manager.h"
#include "progression/map_table/table_map.h"
#include "quests/achievements/achievement_manager.h"
#include "server/login/api_login_result.h"
#include "shop/ads/table_ads.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/starter_packs/starterpack_type.h"
#include "shop/starter_packs/table_starter_pack.h"
#include "ui/analytics/game_analytic_manager.h"
#include "upgrades/config/table_upgrade.h"
#include "upgrades/decorations/table_decorate.h"

COMPONENT_FIELDS(GameConfigManager);

void GameConfigManager::Awake() {
    Base::Awake();
    if (Instance().Get() != this) return;

    tableUpgrade = std::make_shared<TableUpgrade>();
    tableDecorate = std::make_shared<TableDecorate>();
    adsConfig = std::make_shared<TableAds>();
    adsConfig->InitDefaultConfig();
    EventManager::onAfterLoginEvent.Add(this, &GameConfigManager::OnAfterLoginEvent);
    EventManager::onLogoutEvent.Add(this, &GameConfigManager::OnAfterLogOutEvent);
    EventManager::onAfterChooseDataEvent2.Add(this, &GameConfigManager::OnAfterChooseDataEvent2);
}

std::string GameConfigManager::GetFileConfigFolderPath() {
    return GameUtils::IsNewUserEconomy() ? FOLDER_PATH_NEW_USER : FOLDER_PATH;
}

void GameConfigManager::Init() {
    FORCE_READ_LOCAL = false;
    readConfig = true;
    try {
        lastCheckUserType = GameUtils::IsNewUserEconomy();
        if (!MarkDirty) LoadConfig();
        if (MarkDirty) {
            Log::Warning("Load config error => fallback all config to inbuild");
            LoadConfigInBuild();
        }
        InitAchievementAndDailyTask();
    } catch (const std::exception& error) {
        Log::Error(Format("fallback all config to inbuild by Init exception:  {0} ", error.what()));
        LoadConfigInBuild();
        MarkDirty = true;
    }
}

void GameConfigManager::CheckReloadConfig() {
    DebugUtils::Log(Format("CheckReloadConfig lastCheckUserType={0} GameUtils.IsNewUserEconomy()={1}",
                           lastCheckUserType, GameUtils::IsNewUserEconomy()));
    TableUpgrade::ClearAllDictData();
    GemPackManager::ResetPiggyBankCurrentData();
    Init();
}

bool GameConfigManager::IsReadConfigOk() const {
    return GameUtils::IsNewUserEconomy() == lastCheckUserType;
}

void GameConfigManager::LoadConfig() {
    LoadTables(false);
}

void GameConfigManager::LoadConfigInBuild() {
    GameAnalyticManager::TrackEvent("Fallback_All_Config_To_Inbuild");
    LoadTables(true);
}

void GameConfigManager::GetTableMapPersistent() {
    try {
        tableMap = TableMap::LoadCfg();
    } catch (const std::exception& error) {
        DebugUtils::LogException(error);
        tableMap = TableMap::LoadInBuildCfg();
    }
}

void GameConfigManager::ExportStarterPackJson() const {
    constexpr int kModelRestaurant = 4;
    constexpr int kBeginner = static_cast<int>(STARTERPACK_TYPE::BEGINNER_PACK);
    constexpr int kSuper = static_cast<int>(STARTERPACK_TYPE::SUPER_WELCOME);
    const std::vector<StarterPackItemCfg>& packs = tableStarterPack->listCfg;
    const auto find = [&](int resId, int type) {
        return FindIf(packs, [&](const StarterPackItemCfg& pack) { return pack.resId == resId && pack.type == type; });
    };

    const StarterPackItemCfg* model = find(kModelRestaurant, kSuper);
    std::vector<StarterPackItemCfg> exported = packs;
    for (const StarterPackItemCfg& pack : packs) {
        if (!model || &pack != find(pack.resId, kBeginner) || find(pack.resId, kSuper)) continue;
        StarterPackItemCfg& added = exported.emplace_back(pack);
        added.name = Format("st_super_{}", pack.resId);
        added.type = kSuper;
        added.rewards = model->rewards;
        added.rewards_new = model->rewards_new;
        added.price = model->price;
        added.productId = model->productId;
    }
    SortBy(exported, [](const StarterPackItemCfg& pack) { return std::pair(pack.resId, pack.type); });
    if (!exported.empty()) Files::Write(Files::DataPath("table_stater_pack_super.json"), WriteJson(exported));
}

void GameConfigManager::InitAchievementAndDailyTask() {
    AchievementManager::CheckResetDateTimeAchievement(-1, false);
    AchievementManager::ResetScoreCurrentDay();
}

void GameConfigManager::OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool /*loginCloud*/) {
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    // When the player is asked to choose a save, the reload waits for the choice.
    if (login && login->IsSucessRequest() && login->showChoicePopup != 1) CheckReloadConfig();
}

void GameConfigManager::OnAfterLogOutEvent() {
    CheckReloadConfig();
}

void GameConfigManager::OnAfterChooseDataEvent2(bool /*chooseLocal*/) {
    CheckReloadConfig();
}
