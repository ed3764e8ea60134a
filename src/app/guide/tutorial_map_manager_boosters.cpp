/*
 * Books and starts the tutorials that teach buying a booster, in two phases joined by integer
 * flags in the tutorial save model. The first phase compares the level just played with a
 * booster's unlock row and sets a cache flag on a match. The second wraps a continuation in an
 * action that reads the flags when it runs, and either starts the tutorial or passes straight on.
 * A buy flag of 1 stops both phases. The heart and fail tutorials are booked here in the same way.
 */
#include "app/guide/tutorial_map_manager.h"
#include "data/config/booster_item_cfg.h"
#include "data/currency/boost_type.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/guide/tutorial_model.h"

namespace {

constexpr int kFirstRestaurant = 1;

DataManagerBase& Flags() {
    return *DataManager::GetDataModel().tutorial;
}

// Compares with one exact value, so "not 0" and "not 1" are different tests: a cache flag counts
// at any nonzero value, a buy flag at 1 alone.
bool Reads(const std::string& key, int value) {
    return Flags().GetInt(key) == value;
}

// Whether the level just played is where the booster unlocks; the tier counts only when asked.
bool IsUnlockPoint(BOOST_TYPE type, bool withTier) {
    const BoosterItemCfg* row = TutorialMapManager::BoosterRow(type);
    if (!row) return false;
    using Gameplay::GameplayManager;
    // For a row with restaurant 2, level 5 and tier 1, playing level 5 at class 3 matches without
    // the tier and fails with it.
    return row->unlockRes == GameplayManager::CurrentRestaurant && row->unlockLvl == GameplayManager::CurrentLevel &&
           (!withTier || row->unlockTier == GameplayManager::CurrentClass);
}

}  // namespace

// Reads the current level from GameplayManager, so it must run while that still names the level
// just played. The boosters are checked independently, and one call may set several flags.
void TutorialMapManager::CheckInitTutorialBuyBoost() {
    CacheTutBuyDoubleCoin();
    CacheTutBuyTeflon();
    CacheTutBuyBoost(BOOST_TYPE::FLASH_FRY, FLASH_FRY_BUY_TUT_KEY, FLASH_FRY_CACHE_KEY);
    CacheTutBuyBoost(BOOST_TYPE::COMBO, COMBO_TUT_BUY_KEY, COMBO_CACHE_KEY);
    CacheTutBuyBoost(BOOST_TYPE::HAPPY_HAND, HAPPY_HAND_BUY_TUT_KEY, HAPPY_HAND_CACHE_KEY);
}

void TutorialMapManager::CacheTutBuyDoubleCoin() {
    if (Reads(MONEY_MAKER_BUY_TUT_KEY, 1)) return;
    if (IsUnlockPoint(BOOST_TYPE::MONEY_MAKER, false)) Flags().SetInt(MONEY_MAKER_CACHE_KEY, 1);
}

void TutorialMapManager::CacheTutBuyTeflon() {
    // Either flag at 1 blocks the booking; CheckTutBuyBoostTeflon tests no_burn again before it
    // starts anything.
    if (Reads(TEFLON_TUT_BUY_KEY, 1) || Reads("no_burn", 1)) return;
    if (IsUnlockPoint(BOOST_TYPE::TEFLON, false)) Flags().SetInt(TEFLON_CACHE_KEY, 1);
}

void TutorialMapManager::CacheTutBuyBoost(BOOST_TYPE type, const std::string& buyKey, const std::string& cacheKey) {
    if (Reads(buyKey, 1)) return;
    if (IsUnlockPoint(type, true)) Flags().SetInt(cacheKey, 1);
}

Action TutorialMapManager::CheckTutBuyBoostMoneyMaker(const Action& next) {
    return CheckTutBuyBoost(next, MONEY_MAKER_CACHE_KEY, MONEY_MAKER_BUY_TUT_KEY);
}

Action TutorialMapManager::CheckTutBuyBoostTeflon(const Action& next) {
    const Action link = CheckTutBuyBoost(next, TEFLON_CACHE_KEY, TEFLON_TUT_BUY_KEY);
    return [link, next] {
        // Read when the action runs, so a no_burn set after the action was built still skips the
        // tutorial. Both branches carry next, link doing so inside itself.
        if (!Reads("no_burn", 1)) return link();
        if (next) next();
    };
}

Action TutorialMapManager::CheckTutBuyFlashFry(const Action& next) {
    return CheckTutBuyBoost(next, FLASH_FRY_CACHE_KEY, FLASH_FRY_BUY_TUT_KEY);
}

Action TutorialMapManager::CheckTutBuyCombo(const Action& next) {
    return CheckTutBuyBoost(next, COMBO_CACHE_KEY, COMBO_TUT_BUY_KEY);
}

Action TutorialMapManager::CheckTutBuyHappyHand(const Action& next) {
    return CheckTutBuyBoost(next, HAPPY_HAND_CACHE_KEY, HAPPY_HAND_BUY_TUT_KEY);
}

Action TutorialMapManager::CheckTutBuyBoost(const Action& next, const std::string& cacheKey,
                                            const std::string& buyKey) {
    // The keys and next are captured by value, as the action runs after the caller's references
    // may have ended.
    return Bind([this, next, cacheKey, buyKey] {
        const std::shared_ptr<TutorialModel> purchase = GetTutDataByKey(buyKey);
        if (!Reads(cacheKey, 0) && !Reads(buyKey, 1) && purchase) {
            // The tutorial's own steps decide what follows.
            _currentTut = purchase;
            ActiveTutorial();
            // Assigned after ActiveTutorial returns, so next is what the field holds even if that
            // call wrote to it.
            nextStepAction = next;
            return;
        }
        if (next) next();
    });
}

void TutorialMapManager::CheckInitTutorialCondition(bool isBackMap) {
    // Stands before the isBackMap return, so the heart tutorial can be booked on both paths, the
    // fail tutorial only when isBackMap is false.
    if (!HeartController::CheckHasTimeInfinity() && Reads("tut_lose_heart", 0) && Reads("cache_tut_heart", 0)) {
        Flags().SetInt("cache_tut_heart", 1);
    }
    if (isBackMap) return;
    const int secondRest = APIItemMapSupport::GetIdRestaurantByIndex(1);
    if (Gameplay::GameplayManager::CurrentRestaurant == kFirstRestaurant &&
        DataManager::GetDataRes(secondRest)->UnlockState() == 0 && Reads("tut_upgrade", 1) && Reads("tut_fail", 0) &&
        Reads("cache_tut_fail", 0)) {
        Flags().SetInt("cache_tut_fail", 1);
    }
}
