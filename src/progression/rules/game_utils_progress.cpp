#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/game_analytic_manager.h"

using Gameplay::GameplayManager;

namespace {

TableBooster* LoadedBoosterTable() {
    const auto config = GameConfigManager::Instance();
    return config ? config->tableBooster.get() : nullptr;
}

}  // namespace

bool GameUtils::IsCompletedLevel(int resId, int levelId) {
    return IsCompletedLevel(resId, levelId, APIItemMapSupport::GetMaxStageRestaurant(resId));
}

bool GameUtils::IsReplayLevel(int resId, int levelId) {
    return IsCompletedLevel(resId, levelId);
}

int GameUtils::GetReplayLevelScore() {
    return GameplayManager::Coin - APILevelSupport::lastLevelPlayedScore;
}

std::string GameUtils::GetLevelFormatForGoldenStar() {
    if (APILevelSupport::IsLevelReplay()) {
        return Format("{0}_{1}", APILevelSupport::levelReplay, GameAnalyticManager::kReplayTier);
    }
    return Format("{0}_{1}", GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
}

std::optional<BoosterItemCfg> GameUtils::GetBoosterItemCfg(BOOST_TYPE type) {
    TableBooster* table = LoadedBoosterTable();
    if (!table) return BoosterItemCfg();
    const auto cfg = table->GetBoosterItemCfg(type, true);
    return cfg ? std::optional(*cfg) : std::nullopt;
}

bool GameUtils::IsBoostUnlocked(BOOST_TYPE type) {
    const auto cfg = LoadedBoosterTable() ? GetBoosterItemCfg(type) : std::nullopt;
    if (!cfg) return false;
    if (!cfg->unlockKeyTut.empty() && DataManager::GetDataModel().tutorial->GetInt(cfg->unlockKeyTut) == 1) return true;

    const std::vector<int>& order = APIItemMapSupport::ListIdMap;
    return IndexOf(order, cfg->unlockRes) < IndexOf(order, DataManager::GetNewestResId()) ||
           DataManager::GetRestaurantLevels(cfg->unlockRes) >= cfg->unlockLvl - 1;
}

bool GameUtils::HasBoosterUnlocked() {
    return AnyOf(EnumValues<BOOST_TYPE>(), IsBoostUnlocked);
}

void GameUtils::GetBoosterUnlockLevel(BOOST_TYPE type, int& resId, int& level, int& stage) {
    const auto cfg = GetBoosterItemCfg(type);
    resId = cfg ? cfg->unlockRes : 1;
    level = cfg ? cfg->unlockLvl : 0;
    stage = 1;
}
