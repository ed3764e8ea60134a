/*
 * Answers a level's questions about boosters, gems, coins, hearts, upgrades and texts by passing
 * them to the game's managers. Most methods test IsLevelDebugMode first, and in that mode return
 * constants, read a debug file or do nothing, so that those managers needn't be there.
 * Restaurant-bound calls take the restaurant from GameplayManager at the moment of the call.
 * Currency changes flow the other way: the constructor subscribes, and the handler refreshes an
 * open offer.
 */
#include "level/gateway/gameplay_api_manager.h"

#include "content/bundles/resource_manager.h"
#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/continuations/warning_popup_base_controller.h"
#include "level/play/gameplay_manager.h"
#include "shop/ads/table_ads.h"
#include "ui/i18n/i18n_manager.h"

namespace Gameplay {
namespace {

constexpr int kDebugBoosters = 10;
constexpr int kDebugGems = 100;
constexpr int kUsualAdsButtonLevel = 3;

// Texts outside the debug mode need the I18nManager to exist already; this throws if it doesn't.
void RequireI18n() {
    if (!I18nManager::IsInstanced()) throw ExceptionMan::GetException("why ?");
}

}  // namespace

APIManager::APIManager() {
    if (!IsLevelDebugMode()) DataManagerEvent::onCurrencyChange.Add(this, &APIManager::OnCurrencyChange);
}

bool APIManager::IsLevelDebugMode() {
    return DeveloperSeam::IsDebugRun();
}

int APIManager::GetBoost(BOOST_TYPE type) {
    if (IsLevelDebugMode()) return kDebugBoosters;
    // A type at or past the count has no stored amount and gives 0 without a lookup.
    return type < BOOST_TYPE::BOOST_TYPE_COUNT ? DataManager::GetDataCurrency()->GetBooster(type) : 0;
}

void APIManager::MinusBoost(BOOST_TYPE type) {
    if (IsLevelDebugMode()) return;
    DataCurrency* currency = DataManager::GetDataCurrency();
    // The debug mode has returned by now, so a missing currency store is an error here.
    if (!currency) throw ExceptionMan::GetException("DataManager.Instance.m_DataCurrency is null!");
    currency->MinusBooster(type, 1, {{"change_type", "USE_BOOST"}, {"detail", EnumName(type)}});
}

bool APIManager::IsUnlockedBoost(BOOST_TYPE type) {
    return IsLevelDebugMode() || GameUtils::IsBoostUnlocked(type);
}

int APIManager::Gems() {
    return IsLevelDebugMode() ? kDebugGems : DataManager::GetDataCurrency()->Gems();
}

void APIManager::CostGems(int value, const AnalyticDatas& analyticData) {
    if (!IsLevelDebugMode()) DataManager::GetDataCurrency()->CostGem(value, analyticData);
}

int APIManager::Coins() {
    return DataManager::GetRestaurantCoins(GameplayManager::CurrentRestaurant);
}

void APIManager::AddCoin(int addedValue, const AnalyticDatas& analyticData) {
    if (!IsLevelDebugMode())
        DataManager::AddRestaurantCoins(GameplayManager::CurrentRestaurant, addedValue, analyticData);
}

bool APIManager::HasHearts() {
    bool hasHearts = false;
    // The answer comes through a callback that sets a local, so it has to run before the call
    // returns.
    HeartController::IsHasHeartOrInfinityHeart([&] { hasHearts = true; }, nullptr);
    return hasHearts;
}

void APIManager::OnCurrencyChange(DATA_CURRENCY, int) {
    // A change of any currency refreshes the gems. The cast gives null unless the current popup is
    // a warning popup, and then nothing happens.
    if (const auto offer = GameplayPopupBaseController::Instance().As<WarningPopupBaseController>())
        offer->UpdateGems();
}

bool APIManager::IsReplay(int rest, int level, int stage) {
    if (IsLevelDebugMode()) return false;
    return stage < 1 ? GameUtils::IsCompletedLevel(rest, level) : GameUtils::IsCompletedLevel(rest, level, stage);
}

const std::vector<UpgradeData>* APIManager::GetUpgradeDatas() {
    const int rest = GameplayManager::CurrentRestaurant;
    if (!IsLevelDebugMode()) {
        const Ref<GameConfigManager> tables = GameConfigManager::Instance();
        // The tables may not be loaded yet, which gives the same null as a restaurant without
        // rows.
        return tables && tables->tableUpgrade ? TableUpgrade::GetAllUpgradeDataByResId(rest) : nullptr;
    }
    // The debug file is parsed on the first call and its rows are reused from then on.
    if (!debugUpgradeData) {
        const std::string path =
            ZanforUtilities::GetRestaurantFolderPath(rest, true) + TableUpgrade::UPGRADE_CONFIG_FILE_NAME;
        debugUpgradeData = ParseJson<UpgradeCfg>(ZanforUtilities::ReadDebugFile(path, "No upgrade file: ")).datas;
    }
    // Points into this manager's own member, so callers must not free it or keep it longer than
    // the manager lives.
    return debugUpgradeData ? &*debugUpgradeData : nullptr;
}

int APIManager::GetUpgradeIndex(const std::string& upgradeName) {
    // The stored upgrade level counts from 1 and the index from 0: a stored 3 gives 2.
    return DataManager::GetUpgradeDataByConfigName(GameplayManager::CurrentRestaurant, upgradeName) - 1;
}

int APIManager::GetMaxUpgradeIndex(const std::string& upgradeName) {
    const std::vector<UpgradeData>* rows = GetUpgradeDatas();
    if (!rows) throw ExceptionMan::GetException("GetMaxUpgradeIndex: allUpgrades is null");
    // One row per upgrade level, so four rows with the name give a highest index of 3. A name
    // without rows gives 0 and not -1.
    return std::max(CountIf(*rows, [&](const UpgradeData& row) { return row.configName == upgradeName; }) - 1, 0);
}

int APIManager::LevelToReachAdsButton() {
    if (IsLevelDebugMode()) return kUsualAdsButtonLevel;
    const std::shared_ptr<TableAds> ads = GameConfigManager::Instance()->adsConfig;
    // Without an ads table the level is the same as in the debug mode.
    return ads ? ads->LevelToReachAdsButton : kUsualAdsButtonLevel;
}

Atlas APIManager::LoadMapCommonAtlas() {
    Atlas common;
    // In the debug mode nothing is loaded and the atlas stays empty.
    if (!IsLevelDebugMode()) ResourceManager::LoadCommonAtlas([&](Atlas atlas) { common = atlas; });
    return common;
}

std::string APIManager::GetLocalText(const std::string& term, const std::string& debugText,
                                     const I18nParams& paramValues) {
    // The term itself stands in when no debug text is given; the parameters are not applied here.
    if (IsLevelDebugMode()) return debugText.empty() ? term : debugText;
    RequireI18n();
    return I18nManager::GetTextI18n(term, paramValues);
}

void APIManager::SetLocalText(Ref<Text> label, const std::string& term, const std::string& debugText,
                              const I18nParams& paramValues) {
    // The debug mode writes a plain text once; otherwise the label is handed over with its term
    // and parameters.
    if (IsLevelDebugMode()) return label->SetText(GetLocalText(term, debugText));
    RequireI18n();
    I18nManager::SetLabelTerm(label, term, paramValues);
}

std::string APIManager::DecryptString(const std::string& text) {
    return EncryptUtils::DecryptStringDefault(text);
}

}  // namespace Gameplay
