/*
 * Loads the configuration tables as one block, from the downloads or from the build, and loads
 * them again after a login, a logout or a choice of save. These three events meet in
 * CheckReloadConfig, which clears the old rows and runs Init. The tables themselves are reached
 * through the hooks in `featureTables`.
 */
#include "data/config/game_config_manager.h"

#include "data/config/table_upgrade.h"
#include "data/rules/game_utils.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/events/event_manager.h"
#include "server/login/api_login_result.h"
#include "ui/analytics/game_analytic_manager.h"

COMPONENT_FIELDS(GameConfigManager);

std::string GameConfigManager::GetFileConfigFolderPath() {
    return GameUtils::IsNewUserEconomy() ? FOLDER_PATH_NEW_USER : FOLDER_PATH;
}

void GameConfigManager::Init() {
    FORCE_READ_LOCAL = false;
    readConfig = true;
    try {
        // Noted before the load, so that IsReadConfigOk can compare the save's economy with the
        // one these tables were loaded for.
        lastCheckUserType = GameUtils::IsNewUserEconomy();
        if (!MarkDirty) LoadConfig();
        // A second test rather than an else: the load above can itself raise MarkDirty, and then
        // the whole block is loaded again from the build.
        if (MarkDirty) {
            Log::Warning("Load config error => fallback all config to inbuild");
            LoadConfigInBuild();
        }
        InitAchievementAndDailyTask();
    } catch (const std::exception& error) {
        Log::Error(Format("fallback all config to inbuild by Init exception:  {0} ", error.what()));
        LoadConfigInBuild();
        // The flag is static, so a later CheckReloadConfig goes straight to the built-in tables.
        MarkDirty = true;
    }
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

// A result of another type casts to null and, like a failed request, leaves the tables as they
// are.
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

void GameConfigManager::Awake() {
    Base::Awake();
    // A duplicate manager stops here. If it subscribed as well, one login would reload the tables
    // twice.
    if (Instance().Get() != this) return;

    tableUpgrade = std::make_shared<TableUpgrade>();
    if (featureTables.make) featureTables.make(*this);
    EventManager::onAfterLoginEvent.Add(this, &GameConfigManager::OnAfterLoginEvent);
    EventManager::onLogoutEvent.Add(this, &GameConfigManager::OnAfterLogOutEvent);
    EventManager::onAfterChooseDataEvent2.Add(this, &GameConfigManager::OnAfterChooseDataEvent2);
}

void GameConfigManager::CheckReloadConfig() {
    DebugUtils::Log(Format("CheckReloadConfig lastCheckUserType={0} GameUtils.IsNewUserEconomy()={1}",
                           lastCheckUserType, GameUtils::IsNewUserEconomy()));
    TableUpgrade::ClearAllDictData();
    if (featureTables.clearBeforeReload) featureTables.clearBeforeReload();
    Init();
}

void GameConfigManager::InitAchievementAndDailyTask() {
    if (featureTables.resetDay) featureTables.resetDay();
}

void GameConfigManager::LoadTables(bool inBuild) {
    if (featureTables.load) featureTables.load(*this, inBuild);
}
