/*
 * Opens the level's popups and carries out the player's answer to an offer to continue after a
 * failure. OnActivePopup is the way in: while another popup shows, OpenOrQueue either closes the
 * pause to make room or keeps the request in waitingPopup, which OnInactivePopup opens later.
 * OpenWarningPopup stores the failed mode in CurrentWarningPopupType, and the booster, the price,
 * the effect of a deal and the reason of a loss depend on it. An accepted deal returns a callback
 * to ActionDealWarningPopup, while a refusal leads to OnBreak.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/continuations/nsc_popup_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/pause/pause_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"

namespace Gameplay {
namespace {

using enum MODE_GAMEPLAY;
using Popup = GAMEPLAY_POPUP_TYPE;

constexpr const char* kLevelMusic = "Music_Bg_GamePlay";
constexpr const char* kClockSound = "TimeClock";
constexpr float kFadeSeconds = 0.5f;

BOOST_TYPE ContinuationFor(MODE_GAMEPLAY failedMode) {
    // RUSH_HOUR gives NMC and TIME gives NMT; any other mode, such as NO_BURNT, falls through to
    // NSC. HasContinued splits the modes the same way, and the two must agree.
    return failedMode == RUSH_HOUR ? BOOST_TYPE::NMC : failedMode == TIME ? BOOST_TYPE::NMT : BOOST_TYPE::NSC;
}

void RestoreMusic(float seconds) {
    ZanforUtilities::EffectChangeVolume(kLevelMusic, APIManager::Instance()->MusicVolume(), seconds);
}

// The booster passes through the stock, so that it counts as both bought and used.
void BuyContinuation(BOOST_TYPE kind, int price) {
    const auto report = [kind](const char* changeType) {
        return AnalyticDatas{{"change_type", changeType},
                             {"change_location", "GAMEPLAY"},
                             {"boost_type", EnumName(kind)},
                             {"detail", EnumName(kind)}};
    };
    APIManager::Instance()->CostGems(price, report("BUY_BOOST"));
    DataManager::GetDataCurrency()->AddBooster(kind, 1, report("BUY_BOOST"), true, CURRENCY_CHANGE_TYPE::PURCHASE);
    GameAnalyticManager::SetUseBoostInLocation();
    DataManager::GetDataCurrency()->MinusBooster(kind, 1, report("USE_BOOST"));
}

void OpenNeedMore(const char* path, bool showReason) {
    const Ref<WarningPopupBaseController> popup = PopupManager::Open<WarningPopupBaseController>(path);
    // Without a reason to show, the shake and the losing sound are skipped, and input is not
    // turned off either.
    if (!showReason) return popup->HideReason();
    GameplayManager::Instance()->EffectBeforeShowBubbeLoseGame([popup] {
        // The popup may be gone when the delay is over. The effect has turned input off, so input
        // is turned on again here when there is no popup left to run its focus animation.
        if (popup) return popup->ShowFocusAnim();
        ZanforUtilities::SetIsEnableEventSystem(true);
    });
}

void OpenSecondChance(bool showReason) {
    if (showReason) GameplayManager::Instance()->EffectBeforeShowBubbeLoseGame();
    Tween::Delay(showReason ? GameplayManager::TIME_DELAY_WAIT_SHAKE_TOPBAR : 0, [showReason] {
        // A sync can end the level meanwhile, and two failures in one frame share one offer.
        if (!GameplayManager::LevelStarted) return ZanforUtilities::SetIsEnableEventSystem(true);
        if (PopupManager::Instance()->IsActivePopup(UIConstants::UINeedSecondChance)) return;
        const Ref<NSCPopupController> popup = PopupManager::Open<NSCPopupController>(UIConstants::UINeedSecondChance);
        if (showReason) return popup->Setups();
        popup->SetupWithoutFocus();
    });
}

}  // namespace

void GameplayManager::OnActivePopup(GAMEPLAY_POPUP_TYPE type, bool pauseAllMotions, MODE_GAMEPLAY mode,
                                    BOOST_TYPE boost, bool openByFinishTut, bool hideFocus) {
    // Leaves before coins are collected or motions paused, because the request passes through here
    // again when its turn comes.
    if (IsShowingGameplayPopup()) return OpenOrQueue({type, pauseAllMotions, mode, boost});
    if (type == Popup::WARNING) {
        // The combo and the coins in the bubbles are banked before the win is tested, as they can
        // make up the difference: in a coin level with a goal of 100, 90 in hand and 15 in the
        // bubbles turn the failure into a win. The level is completed on the spot only if the
        // player has already continued in this mode.
        CheckAndForceCompleteCombo();
        CheckAndGetCoinsFromAllBubblesWithEffectFlyUp();
        if (CurrentIsWin() && HasContinued(mode)) return OnLevelCompleted(true);
    }
    // Comes after the win test, so a level completed there is not paused by this call.
    if (pauseAllMotions) PauseAllMotions(false, true);
    switch (type) {
        case Popup::PAUSE:
            APIManager::Instance()->IsActiveBackgroudMusic(false, false);
            APIManager::Instance()->ShowAds_Interstitial("Pause");
            PopupManager::Open(UIConstants::UIPauseGame);
            break;
        case Popup::WARNING:
            OpenWarningPopup(mode, openByFinishTut, hideFocus);
            break;
        case Popup::LOST_HEART:
            PopupManager::Open(UIConstants::UILoseHeart);
            TutorialManager::OnLostHeart();
            break;
        case Popup::BUY_BOOSTER_IN_PAUSE:
        case Popup::BUY_BOOSTER_IN_PLAY:
            // Set before the popup opens, so that code run during the opening already sees the new
            // booster.
            CurrentBuyBoosterPopupType = boost;
            PopupManager::Open(type == Popup::BUY_BOOSTER_IN_PLAY ? UIConstants::UIBuyBoosterGameplay
                                                                  : UIConstants::UIBuyBooster);
            break;
        case Popup::DONT_GIVEUP:
            PopupManager::Open(UIConstants::UIDontGiveUp);
            break;
        case Popup::NOTICE_LOSE:
            PopupManager::Open(UIConstants::UINoticeLose);
            break;
        case Popup::GAMEPLAY_POPUP_TYPE_COUNT:
            break;
    }
}

// Another popup is open. Only the pause gives way.
void GameplayManager::OpenOrQueue(const PopupRequest& request) {
    if (const Ref<PauseController> pause = GameplayPopupBaseController::Instance().As<PauseController>()) {
        // The request is captured by copy, since the referenced object may be gone by the time the
        // pause has closed.
        pause->OnCloseImmediately(Bind(
            [this, request] { OnActivePopup(request.type, request.pauseAllMotions, request.mode, request.boost); }));
    } else if (request.type != Popup::PAUSE && request.type != CurrentPopupType2) {
        // There is one slot, so a newer request replaces an older one. A pause is dropped instead
        // of waiting, and so is a request of the type held in CurrentPopupType2: a second WARNING
        // does not line up behind the first.
        waitingPopup = request;
    }
}

void GameplayManager::OnInactivePopup() {
    // The slot is emptied before the popup opens. A request that has to wait again can then take
    // it without being wiped afterwards.
    if (const std::optional<PopupRequest> request = std::exchange(waitingPopup, std::nullopt)) {
        OnActivePopup(request->type, request->pauseAllMotions, request->mode, request->boost);
    }
}

bool GameplayManager::HasContinued(MODE_GAMEPLAY mode) const {
    // These counters go up in CountContinuation, when a deal is carried out, and not when the
    // popup merely opens. Deals from gems, stock and the tutorial all count.
    if (mode == RUSH_HOUR) return WarningPopupShowTimesIndex_NMC > 0;
    return (mode == TIME ? WarningPopupShowTimesIndex_NMT : WarningPopupShowTimesIndex_NSC) > 0;
}

void GameplayManager::OpenWarningPopup(MODE_GAMEPLAY mode, bool openByFinishTut, bool hideFocus) {
    // In level debug mode the failure surfaces as an exception naming the mode, and neither of the
    // fields below is touched.
    if (APIManager::IsLevelDebugMode()) throw ExceptionMan::GetException("This is popup: " + EnumName(mode));
    CurrentWarningPopupType = mode;
    CurrentPopupType2 = Popup::WARNING;
    switch (mode) {
        case TIME:
            // For time and customer failures the reason is also left out when a finished tutorial
            // opens the popup; the second-chance offer below looks at hideFocus alone.
            return OpenNeedMore(UIConstants::UINeedMoreTime, !openByFinishTut && !hideFocus);
        case RUSH_HOUR:
        case SERVED_CUSTOMERS:
            return OpenNeedMore(UIConstants::UINeedMoreCustomer, !openByFinishTut && !hideFocus);
        case CUSTOMER_NO_LEAVES:
        case NO_BURNT:
        case NO_TRASH:
            return OpenSecondChance(!hideFocus);
        default:
            return;
    }
}

// Input stays off until the popup's banner has shown.
void GameplayManager::EffectBeforeShowBubbeLoseGame(Action callback) {
    UI()->ShakeWholeTopbarEffect();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Lose);
    // Music drops to a third of the player's setting, so 0.9 becomes 0.3, and
    // OnWarningPopupButtonPressed_Deal brings it back up.
    ZanforUtilities::EffectChangeVolume(kLevelMusic, APIManager::Instance()->MusicVolume() / 3, kFadeSeconds);
    ZanforUtilities::EffectChangeVolume(kClockSound, 0, kFadeSeconds);
    ZanforUtilities::SetIsEnableEventSystem(false);
    Tween::Delay(TIME_TURN_OFF_INTERACTION_WHEN_SHOW_LOSE_BUBBLE_TEXT, [] {
        AudioManager::Instance()->PauseMusicSingle(TypeAudio::TimeClock);
        // With the clock sound paused, its volume returns to the player's setting, so that it is
        // not left mute when it next plays.
        ZanforUtilities::EffectChangeVolume(kClockSound, APIManager::Instance()->SoundVolume(), 0);
    });
    if (callback) Tween::Delay(TIME_DELAY_WAIT_SHAKE_TOPBAR, callback);
}

int GameplayManager::ContinuationPrice(BOOST_TYPE kind) const {
    const ConfigsManager& configs = *ConfigsManager::Instance();
    // The price step follows the continuations bought with gems, not all those taken. After two
    // paid from stock and one bought, index 1 is looked up and not 3.
    if (kind == BOOST_TYPE::NMT) return configs.GemsToContinueWhenNMT(WarningPopupUseGemsIndex_NMT);
    if (kind == BOOST_TYPE::NMC) return configs.GemsToContinueWhenNMC(WarningPopupUseGemsIndex_NMC);
    return configs.GemsToContinue(WarningPopupUseGemsIndex_NSC);
}

ContinuationDeal GameplayManager::OnWarningPopupButtonPressed_Deal(bool useByTutorial) {
    const auto continuation = [&](BOOST_TYPE usedBoost) {
        return Bind([=, this] { ActionDealWarningPopup(useByTutorial, usedBoost); });
    };
    // Runs before any payment is settled, so the music returns even when the gems fall short.
    RestoreMusic(kFadeSeconds);
    if (useByTutorial) {
        // BOOST_TYPE_COUNT stands for no booster taken from stock. The tutorial's deal uses up
        // neither a booster nor gems.
        return {.paid = true, .useBoostAvailable = true, .onFinishAnim = continuation(BOOST_TYPE::BOOST_TYPE_COUNT)};
    }
    APIManager& gateway = *APIManager::Instance();
    const BOOST_TYPE kind = ContinuationFor(CurrentWarningPopupType);
    // Stock goes before gems: one booster is taken and no price is looked up.
    if (gateway.GetBoost(kind) > 0) {
        gateway.MinusBoost(kind);
        return {.paid = true, .gemNeed = INT32_MAX, .useBoostAvailable = true, .onFinishAnim = continuation(kind)};
    }
    const int price = ContinuationPrice(kind);
    // With a price of 20 and 15 gems, nothing is spent. The result carries just the price and no
    // callback, so the level is not set going again from here.
    if (gateway.Gems() < price) return {.gemNeed = price};
    BuyContinuation(kind, price);
    return {.paid = true, .gemNeed = price, .onFinishAnim = continuation(BOOST_TYPE::BOOST_TYPE_COUNT)};
}

void GameplayManager::ActionDealWarningPopup(bool isTut, BOOST_TYPE useBoost) {
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    const Ref<RestaurantController> kitchen = RestaurantController::Instance();
    // A tutorial deal also arrives with BOOST_TYPE_COUNT, so isTut is needed to tell it from a
    // purchase. Otherwise a free continuation would move the next price up a step.
    const bool paidWithGems = !isTut && useBoost == BOOST_TYPE::BOOST_TYPE_COUNT;
    PauseAllMotions(false, false);
    customers->FullFillAllOrderBar();
    RestoreMusic(1);
    switch (CurrentWarningPopupType) {
        case TIME:
            CountContinuation(BOOST_TYPE::NMT, paidWithGems);
            // The clock starts afresh from the offered seconds, not from the level's own time.
            SetupAndStartCountdownTimer(ConfigsManager::Instance()->OfferSecondsWhenOutOfTime());
            kitchen->ResetAllItemsToCookedAnimation(false);
            break;
        case RUSH_HOUR:
            CountContinuation(BOOST_TYPE::NMC, paidWithGems);
            customers->ClearListOrdersMiss();
            kitchen->ResetAllItemsToCookedAnimation(false);
            customers->FireAll(true);
            // Redrawn last, because the text is built from the customers' remaining counts, which
            // the calls above may change.
            UpdateCustomerText();
            break;
        case CUSTOMER_NO_LEAVES:
            customers->FullFillAllOrderBar();
            kitchen->ResetAllItemsToCookedAnimation(false);
            CountContinuation(BOOST_TYPE::NSC, paidWithGems);
            break;
        case NO_BURNT:
        case NO_TRASH:
            customers->AddOrderMissQueue();
            // Has to follow AddOrderMissQueue to show any change that call makes to the remaining
            // counts.
            UpdateCustomerText();
            customers->FullFillAllOrderBar();
            customers->FireAllCustomerToEmptyPos();
            kitchen->ResetAllItemsToCookedAnimation(true);
            CountContinuation(BOOST_TYPE::NSC, paidWithGems);
            break;
        default:
            break;
    }
}

void GameplayManager::CountContinuation(BOOST_TYPE kind, bool paidWithGems) {
    // A first deal from stock leaves taken at 1 and bought at 0; a second one with gems makes them
    // 2 and 1. HasContinued reads the first number and ContinuationPrice the second.
    const auto count = [&](int& taken, int& bought) {
        ++taken;
        if (paidWithGems) ++bought;
    };
    if (kind == BOOST_TYPE::NMT) count(WarningPopupShowTimesIndex_NMT, WarningPopupUseGemsIndex_NMT);
    if (kind == BOOST_TYPE::NMC) count(WarningPopupShowTimesIndex_NMC, WarningPopupUseGemsIndex_NMC);
    if (kind == BOOST_TYPE::NSC) count(WarningPopupShowTimesIndex_NSC, WarningPopupUseGemsIndex_NSC);
}

PREVIOUS_GAMEPLAY_STATE GameplayManager::ReasonOfLoss() const {
    using State = PREVIOUS_GAMEPLAY_STATE;
    // The failed rule is tested before the level's goal, so burnt food in a LIKE level gives BURNT
    // and not NOT_ENOUGH_LIKE. The remaining losses are named after the goal, with coins as the
    // fallback.
    if (CurrentWarningPopupType == CUSTOMER_NO_LEAVES) return State::CUS_LEAVED;
    if (CurrentWarningPopupType == NO_TRASH) return State::TRASHED;
    if (CurrentWarningPopupType == NO_BURNT) return State::BURNT;
    if (IsMode(RUSH_HOUR)) return State::NOT_ENOUGH_CUS;
    if (IsMode(LIKE)) return State::NOT_ENOUGH_LIKE;
    if (IsMode(SERVED_FOOD)) return State::NOT_ENOUGH_DISH;
    return IsMode(SERVED_CUSTOMERS) ? State::NOT_ENOUGH_CUS : State::NOT_ENOUGH_COINS;
}

void GameplayManager::OnWarningPopupButtonPressed_Close(bool enableDelayShowLose) {
    // Settled before the delay below, so the reason is already in place when OnBreak runs.
    PreviousGameplayState = ReasonOfLoss();
    DelayingForGameOver = true;
    // So that the customers can walk out.
    PauseAllMotions(false, false);
    UI()->SetIsActiveInteractions(false);
    if (CurrentWarningPopupType != RUSH_HOUR) CustomersManager::Instance()->GoOffAllForGameOver(false);
    GameUtils::CheckSetKeyGameLose(CurrentRestaurant, CurrentLevel);
    APIManager::Instance()->ShowAds_Interstitial("GameLose");
    const auto lose = Bind([this] {
        // The level may have ended by another way during the delay and must not be broken twice.
        // Input comes back in either case.
        if (LevelStarted) OnBreak(true);
        UI()->SetIsActiveInteractions(true);
    });
    if (!enableDelayShowLose) return lose();
    Tween::Delay(GameConfigManager::Instance()->tableGlobal->delayAfterPressCloseNSCPopupAndLoseGame, lose);
}

}  // namespace Gameplay
