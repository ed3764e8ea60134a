/*
 * Decides when the player is shown reminders, booster advice and the profile window.
 * CountNotUseBoost and ResetCountUseBoost keep a counter in the prefs, and CanShowRecomentBoost
 * compares it with a limit from the global table. The level reminders are plain lookups in lists
 * from that same table.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/io/prefs.h"
#include "level/gateway/gameplay_api_manager.h"
#include "progression/rules/api_level_support.h"
#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr char kLevelsWithoutBoosterKey[] = "cnub";
constexpr std::array kFirstBoosters{BOOST_TYPE::FLASH_FRY, BOOST_TYPE::MONEY_MAKER, BOOST_TYPE::TEFLON};

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Restaurant, level and tier must all match, so listing tier 1 of a level says nothing about its
// tier 2.
bool Lists(const std::vector<LevelConfigure>& levels, int restId, int level, int tier) {
    return AnyOf(levels, [&](const LevelConfigure& each) {
        return each.RestID == restId && each.NumLevel == level && each.Class == tier;
    });
}

}  // namespace

bool APILevelSupport::IsFirstTimePlay() {
    return !Gameplay::APIManager::Instance()->IsFinishedTutorial(Gameplay::TutorialEvent::None, 1, 1, 1);
}

void APILevelSupport::CountNotUseBoost() {
    // The count starts as soon as one of the first boosters is unlocked, even if the player owns
    // none.
    if (!AnyOf(kFirstBoosters, GameUtils::IsBoostUnlocked)) return;
    Prefs::SetInt(kLevelsWithoutBoosterKey, Prefs::GetInt(kLevelsWithoutBoosterKey, 0) + 1);
}

void APILevelSupport::ResetCountUseBoost() {
    Prefs::SetInt(kLevelsWithoutBoosterKey, 0);
}

// Unlike the check in CountNotUseBoost, this also needs at least one booster in stock, and of the
// same type that is unlocked.
bool APILevelSupport::AnyBoostUnlock() {
    return AnyOf(kFirstBoosters, [](BOOST_TYPE type) {
        return GameUtils::IsBoostUnlocked(type) && DataManager::GetDataCurrency()->GetBooster(type) > 0;
    });
}

bool APILevelSupport::CanShowRecomentBoost() {
    // With a limit of 3, counts 0 to 2 answer no and 3 answers yes.
    if (!AnyBoostUnlock() || Prefs::GetInt(kLevelsWithoutBoosterKey, 0) < Global().countLevelNotUseBoost) return false;
    // A yes uses up the count, so asking twice in a row with a limit above 0 gives yes, then no.
    // Ask only when the advice will be shown.
    ResetCountUseBoost();
    return true;
}

bool APILevelSupport::IsShowUpgradeMachineReminder(int restId, int level, int tier) {
    return Lists(Global().levels_lose_upgrade_reminder, restId, level, tier);
}

bool APILevelSupport::IsShowUpgradeIngredientReminder(int restId, int level, int tier) {
    return Lists(Global().levels_lose_upgrade_ingre_reminder, restId, level, tier);
}

bool APILevelSupport::DontShowEndOfBoosterLevel(int restId, int level, int tier) {
    return Lists(Global().levels_dont_show_nmt_nmc, restId, level, tier);
}

bool APILevelSupport::IsShowEndOfBoosterTutorial(int restId, int level, int tier) {
    return !DontShowEndOfBoosterLevel(restId, level, tier);
}

void APILevelSupport::ShowNoLevel() {
    PopupManager::Open(UIConstants::UINoLevel);
}

void APILevelSupport::ShowPopupProfile(Action onClosed) {
    if (const auto profile = PopupManager::Open<ProfileController>(UIConstants::UIUserProfile, {}, onClosed)) {
        profile->LockUi();
        profile->SetAutoPopup();
    }
    // The shown mark and the event follow even when Open returned no controller.
    ProfileManager::SetHaveShowPopup(true);
    GameAnalyticManager::TrackEvent("Auto_UserProfile");
}
