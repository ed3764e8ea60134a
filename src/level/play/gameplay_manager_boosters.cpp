/*
 * Switches boosters on for a level, charges for them and undoes them when their time runs out.
 * SetBoostFromMap only records choices as flags, which ActivateChosenBoosts later turns into
 * effects, while OnActiveBoosts switches on a single booster directly. The five boosters with
 * flags share PayForBoost, which starts a countdown on free time or takes one from stock. Happy
 * hour, the lollipop and the groceries have no such flag and are paid for through
 * SpendOutsideTutorial.
 */
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "foundation/countdowns/countdown.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/rules/api_level_support.h"
#include "ui/guide/tutorial_map_view.h"

namespace Gameplay {
namespace {

// Pays for a booster that lasts the level. One chosen from the unlimited-time stock is free, and ends with that time.
void PayForBoost(BOOST_TYPE type, bool& isLimitTime, Countdown& countdown, Action onTimeUp) {
    DataCurrency* wallet = DataManager::GetDataCurrency();
    // The combo and happy hand have no free time to read then, and go on to be spent.
    const bool needsWallet = type != BOOST_TYPE::COMBO && type != BOOST_TYPE::HAPPY_HAND;
    if (!wallet && needsWallet) {
        throw ExceptionMan::GetException("No currencies are loaded to pay for the booster ", EnumName(type));
    }
    const int secondsLeft = wallet ? wallet->GetBoosterUnlimit(type) : 0;
    // The flag refers to the manager's own member, so clearing it here lasts beyond this call.
    // With 0 seconds left, a booster marked as free falls through to MinusBoost; with 90 left, the
    // mark stands and a countdown from 90 begins.
    if (secondsLeft < 1) isLimitTime = false;
    if (isLimitTime) {
        // Counts from secondsLeft down to 0, one step a second. Nothing else here uses onTimeUp,
        // so a booster paid from stock is not ended by that callback.
        countdown.Start(COUNTDOWN_TAG::NONE, secondsLeft, 0, -1, 1, [](int) {}, onTimeUp);
        // The booster that its tutorial hands out is used up all the same.
        if (!TutorialMapView::IsShowTutForBoost(type)) return;
        // Control now leaves the block and reaches MinusBoost, so in this case the countdown runs
        // and one is taken from stock as well.
        TutorialMapView::ResetLastShowTut();
    }
    APIManager::Instance()->MinusBoost(type);
}

void SpendOutsideTutorial(BOOST_TYPE type) {
    if (!TutorialManager::HasTutorial()) APIManager::Instance()->MinusBoost(type);
}

void ShowKitchenIcons(IMAGE_MEANING_TYPE type, bool show) {
    RestaurantController::Instance()->PerformBoostIcons(type, show);
}

}  // namespace

// Or-ing keeps earlier choices: TEFLON after MONEY_MAKER leaves both flags set. Types outside
// these five change nothing.
void GameplayManager::SetBoostFromMap(BOOST_TYPE type) {
    IsUsingBoost_MoneyMaker |= type == BOOST_TYPE::MONEY_MAKER;
    IsUsingBoost_Teflon |= type == BOOST_TYPE::TEFLON;
    IsUsingBoost_FlashFry |= type == BOOST_TYPE::FLASH_FRY;
    IsUsingBoost_Combo |= type == BOOST_TYPE::COMBO;
    IsUsingBoost_HelpingHand_AutoServe |= type == BOOST_TYPE::HAPPY_HAND;
}

// Payment happens here for each flag that is set, so a second call would pay again or restart the
// free countdown.
void GameplayManager::ActivateChosenBoosts() {
    if (IsUsingBoost_MoneyMaker) ActivateMoneyMaker();
    if (IsUsingBoost_Teflon) ActivateTeflon();
    if (IsUsingBoost_FlashFry) ActivateFlashFry();
    if (IsUsingBoost_Combo) ActivateCombo(false);
    if (IsUsingBoost_HelpingHand_AutoServe) ActivateHappyHand(false);
}

void GameplayManager::OnActiveBoosts(BOOST_TYPE type, bool useInGamePlayPopup, bool useByTutorial) {
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            return ActivateMoneyMaker();
        case BOOST_TYPE::TEFLON:
            return ActivateTeflon();
        case BOOST_TYPE::FLASH_FRY:
            return ActivateFlashFry();
        case BOOST_TYPE::COMBO:
            return ActivateCombo(useInGamePlayPopup);
        case BOOST_TYPE::HAPPY_HAND:
            return ActivateHappyHand(useInGamePlayPopup);
        case BOOST_TYPE::HAPPY_HOUR:
            return ActivateHappyHour();
        case BOOST_TYPE::LOLLIPOP:
            SpendOutsideTutorial(type);
            CustomersManager::Instance()->ActiveBoost_LollipopOrGroceries(false, useByTutorial);
            return;
        case BOOST_TYPE::GROCERIES:
            // The returned number decides the payment: at 0 the groceries stay in stock. The
            // lollipop above is spent whatever its call returns.
            if (CustomersManager::Instance()->ActiveBoost_LollipopOrGroceries(true, useByTutorial) > 0) {
                SpendOutsideTutorial(type);
            }
            return;
        default:
            return;
    }
}

void GameplayManager::ActivateMoneyMaker() {
    APILevelSupport::ResetCountUseBoost();
    IsUsingBoost_MoneyMaker = true;
    // The countdown is dereferenced even when the booster comes from stock, so it must exist
    // before any activation.
    PayForBoost(BOOST_TYPE::MONEY_MAKER, IsLimitTimeBoost_MoneyMaker, *moneyMakerBoostCountdown, Bind([this] {
                    ShowKitchenIcons(IMAGE_MEANING_TYPE::IS_DOUBLE_COIN_ICON, false);
                    IsUsingBoost_MoneyMaker = false;
                }));
    ShowKitchenIcons(IMAGE_MEANING_TYPE::IS_DOUBLE_COIN_ICON, true);
}

void GameplayManager::ActivateTeflon() {
    APILevelSupport::ResetCountUseBoost();
    IsUsingBoost_Teflon = true;
    RestaurantController::Instance()->CheckAndHideAllTimersWhenUsingBoostNoBurnt();
    ShowKitchenIcons(IMAGE_MEANING_TYPE::IS_NO_BURNT_ICON, true);
    PayForBoost(BOOST_TYPE::TEFLON, IsLimitTimeBoost_Teflon, *teflonBoostCountdown, Bind([this] {
                    ShowKitchenIcons(IMAGE_MEANING_TYPE::IS_NO_BURNT_ICON, false);
                    IsUsingBoost_Teflon = false;
                }));
}

void GameplayManager::ActivateFlashFry() {
    APILevelSupport::ResetCountUseBoost();
    IsUsingBoost_FlashFry = true;
    PayForBoost(BOOST_TYPE::FLASH_FRY, IsLimitTimeBoost_FlashFry, *flashFryBoostCountdown, Bind([this] {
                    IsUsingBoost_FlashFry = false;
                    // Switching on and switching off make this same call with the same argument,
                    // so the flag must already hold its new value each time.
                    RestaurantController::Instance()->UpdateTimescalesDurationsFrom_BoostTime(true);
                }));
    RestaurantController::Instance()->UpdateTimescalesDurationsFrom_BoostTime(true);
}

void GameplayManager::ActivateCombo(bool fromPopup) {
    IsUsingBoost_Combo = true;
    if (fromPopup) {
        RestaurantController::Instance()->UpdateTimeCombo();
        ConvertComboToBoostFromPause();
    }
    PayForBoost(BOOST_TYPE::COMBO, IsLimitTimeBoost_Combo, *comboBoostCountdown, Bind([this] {
                    UI()->UpdateBoostCombo(false, false);
                    // HandleCombo picks the window length from this flag at each serve, so the
                    // normal time returns with the next one.
                    IsUsingBoost_Combo = false;
                }));
    APILevelSupport::ResetCountUseBoost();
}

void GameplayManager::ActivateHappyHand(bool fromPopup) {
    IsUsingBoost_HelpingHand_AutoServe = true;
    if (fromPopup) UI()->UpdateHappyHand(true, true);
    PayForBoost(BOOST_TYPE::HAPPY_HAND, IsLimitTimeBoost_HelpingHand, *helpingHandBoostCountdown, Bind([this] {
                    UI()->UpdateHappyHand(false, false);
                    IsUsingBoost_HelpingHand_AutoServe = false;
                }));
}

// No separate flag has to be kept in step: the booster counts as in use just as long as its
// countdown runs.
bool GameplayManager::IsUsingBoost_HappyHour() const {
    return happyHourBoostCountdown->IsCountdowning();
}

void GameplayManager::ActivateHappyHour() {
    const auto showLeft = [](int seconds) {
        UI()->SetBoostHappyHourCountdownText(
            Format("{0}:{1}", Strings::ZeroPadded(seconds / 60, 2), Strings::ZeroPadded(seconds % 60, 2)));
    };
    happyHourBoostCountdown->Start(COUNTDOWN_TAG::GAMEPLAY, ConfigsManager::Instance()->RushHourBoostTime(), 0, -1, 1,
                                   showLeft, Bind(&GameplayManager::EndHappyHour));
    // Start has just set the GAMEPLAY tag, so this change has to come after it.
    if (TutorialManager::PauseHappyHour) happyHourBoostCountdown->SetTag(COUNTDOWN_TAG::HAPPY_HOUR_PAUSE);
    CustomersManager::Instance()->ActiveBoost_HappyHour(true);
    if (timeCountdown->IsCountdowning()) {
        // Under a tag of its own, so that the end of a pause does not set it going.
        timeCountdown->SetTag(COUNTDOWN_TAG::RUSH_HOUR_BOOST);
        timeCountdown->Pause();
    }
    SpendOutsideTutorial(BOOST_TYPE::HAPPY_HOUR);
}

// Undoes ActivateHappyHour and puts the level clock back under its usual tag. This relies on a
// paused countdown still answering true to IsCountdowning; otherwise the clock would stay stopped.
void GameplayManager::EndHappyHour() {
    if (timeCountdown->IsCountdowning()) {
        timeCountdown->Resume();
        timeCountdown->SetTag(COUNTDOWN_TAG::GAMEPLAY);
    }
    happyHourBoostCountdown->Stop();
    CustomersManager::Instance()->ActiveBoost_HappyHour(false);
    UI()->SetActiveBoostHappyHourCountdownText(false);
}

}  // namespace Gameplay
