/*
 * Ends a level and routes what follows. Running out of customers leads through DecideLevel to a
 * win or a warning popup. A lost customer or trashed or burnt food breaks an endless run, and
 * otherwise warns only in the mode that forbids it. Endless breaks pass through OnBreak into
 * OnLevelCompleted, which settles coins, pauses motion and opens the result popup, whose buttons
 * quit or set the level up again. PreviousGameplayState carries the reason for the ending between
 * these steps.
 */
#include "events/special/special_event_manager.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/routines/mono_manager.h"
#include "kitchen/item/hierachy_item_part.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "server/api/api_handler.h"
#include "server/player/player_requests.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/tour/world_tour_manager.h"

namespace Gameplay {
namespace {

using enum MODE_GAMEPLAY;
using State = PREVIOUS_GAMEPLAY_STATE;

// Destroys one dish per frame, which spreads the work out. The parent is taken by value so that
// the coroutine holds its own copy across the waits.
Routine DestroyFlyingDishes(Ref<Node> parent) {
    if (!parent) co_return;
    for (const Ref<Node>& dish : parent->Children()) {
        Destroy(dish);
        co_await NextFrame();
    }
}

void SoundBrokenCondition(State state) {
    if (state != State::CUS_LEAVED && state != State::BURNT && state != State::TRASHED) return;
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Error, true);
}

// Reached for ordinary levels only, since the endless, special event and world tour branches of
// OpenResult do not call it. Losses are sent even with the developer panel present.
void PostResult(bool isWin) {
    // A developer's wins would only skew the server's figures.
    if (isWin && DeveloperSeam::HasPanel()) return;
    const int rest = GameplayManager::CurrentRestaurant;
    const std::string level =
        GameAnalyticManager::GetLevelFormat(rest, GameplayManager::CurrentClass, GameplayManager::CurrentLevel);
    APIHandler::SendPost(APIUserWinLoseGame(rest, level, isWin));
}

void OpenResult(bool isWin, Action onHide) {
    // The order decides when several of these hold: endless comes before a special event, and that
    // before the world tour. The endless popup is given no onHide.
    if (GameplayManager::IsEndless) {
        PopupManager::Open(UIConstants::UIGameLoseEndless);
    } else if (EventSP::SpecialEventManager::IsPlaySpecialEvent()) {
        PopupManager::Open(isWin ? UIConstants::UIGameWinSpecial : UIConstants::UIGameLoseSpecial, {}, onHide);
    } else if (WorldTourManager::isPlaying) {
        PopupManager::Open(isWin ? UIConstants::UIGameWinWorldTour : UIConstants::UIGameLoseWorldTour, {}, onHide);
    } else {
        PostResult(isWin);
        PopupManager::Open(isWin ? UIConstants::UIGameWin : UIConstants::UIGameLose, {}, onHide);
    }
}

}  // namespace

void GameplayManager::OnOutOfCustomers() {
    if (IsMode(TIME)) return;
    // The last coin effect may still be running. If it ends at 12.5 and the clock reads 12.0, the
    // decision waits 0.5 seconds; with no active effect it is made at once.
    const float wait = lastCoinUpEffectLean.IsActive() ? static_cast<float>(lastCoinUpEffectEnd - Clock::Time()) : 0;
    if (wait <= 0) return DecideLevel(RUSH_HOUR);
    UI()->SetIsActiveInteractions(false);
    Tween::Delay(wait, Bind([this] {
                     UI()->SetIsActiveInteractions(true);
                     DecideLevel(RUSH_HOUR);
                 }));
}

// The time or the customers have run out.
void GameplayManager::DecideLevel(MODE_GAMEPLAY failedMode) {
    // The level may have ended in another way while this waited, and must not end twice.
    if (DelayingForGameOver || !LevelStarted) return;
    if (CurrentIsWin()) return OnLevelCompleted(true);
    OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, true, failedMode);
}

void GameplayManager::OnOrderTimeOver(const std::string& customerName) {
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    CollectCoinsLeftBehind(*customers->SetCustomerGoOut(customerName).panel);
    // CusLeavedCount2 goes up in every mode, but CusLeavedCount leaves out CUSTOMER_NO_LEAVES. In
    // that mode the customers manager's OnOrderTimeOver is not called here either, and the warning
    // popup opens instead.
    ++CusLeavedCount2;
    if (!IsMode(CUSTOMER_NO_LEAVES)) {
        ++CusLeavedCount;
        customers->OnOrderTimeOver(customerName);
    }
    if (IsEndless) return BreakEndless(State::CUS_LEAVED);
    if (IsMode(CUSTOMER_NO_LEAVES)) OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, true, CUSTOMER_NO_LEAVES);
}

void GameplayManager::CollectCoinsLeftBehind(OrderFoodPanel& bubble) {
    // Empties the bubble while reading it, so a second pass finds 0 and adds nothing.
    const int coins = std::exchange(bubble.CurrentCoin, 0);
    if (coins <= 0) return;
    if (!IsMode(COIN)) return OnAddCoin(coins);
    UI()->ShowBubbleCoinUpEffect(false, bubble.WorldPosition(), false);
    // In COIN mode the total and the progress text change together, once the fly-up time has
    // passed.
    Tween::Delay(UIManager::TimeCoinFlyUpFromBubbleToHUD_ForCountingText, Bind([this, coins] {
                     OnAddCoin(coins);
                     UpdateProcessBarText();
                 }));
}

// Only the last customer's walk out stands between the player and the win.
bool GameplayManager::IsAsGoodAsWon() const {
    return CustomersManager::Instance()->RemainCustomersCount() <= 0 && !IsMode(TIME) && CurrentIsWin();
}

void GameplayManager::OnTrashed(HierachyItemPart* part) {
    // Once the win is settled, late waste is neither counted nor able to raise the NO_TRASH
    // warning.
    if (IsAsGoodAsWon()) return;
    ++TrashedCount;
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Trash);
    // A part already held keeps its place, and the position comes from it. With none held and a
    // null argument, trashFoodPosition keeps its old value.
    if (!LastTrashPart) LastTrashPart = part;
    if (LastTrashPart) trashFoodPosition = LastTrashPart->ServeStartWorldPosition();
    if (IsEndless) return BreakEndless(State::TRASHED);
    if (IsMode(NO_TRASH)) OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, true, NO_TRASH);
}

void GameplayManager::OnBurnt(HierachyItemPart* part) {
    if (IsAsGoodAsWon() || DelayingForGameOver) return;
    ++BurntCount;
    LastBurntPart = part;
    if (part) burntFoodPosition = part->ServeStartWorldPosition();
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Burned);
    if (IsEndless) return BreakEndless(State::BURNT);
    // The tutorial is asked first, whatever the mode at this point, and a true answer suppresses
    // the warning even in NO_BURNT.
    if (!TutorialManager::OnBurnt(part) && IsMode(NO_BURNT))
        OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, true, NO_BURNT);
}

void GameplayManager::BreakEndless(PREVIOUS_GAMEPLAY_STATE reason) {
    // Must be set before OnBreak, which records QUIT_GAMEPLAY if it finds no reason yet, marked by
    // _COUNT.
    PreviousGameplayState = reason;
    OnBreak(true);
}

void GameplayManager::OnBreak(bool keepStayingGameplay, bool wannaWin, bool forceUnloadRest) {
    if (PreviousGameplayState == State::_COUNT) PreviousGameplayState = State::QUIT_GAMEPLAY;
    if (keepStayingGameplay) return OnLevelCompleted(wannaWin);
    OnQuitGameplay(true, true, forceUnloadRest, true);
}

void GameplayManager::OnLevelCompleted(bool isWin, Action closeGameLoseCallBack) {
    // Only a win is turned away while a game over is pending; a loss still goes through.
    if (isWin && DelayingForGameOver) return;
    if (IsUsingBoost_HappyHour()) UI()->SetActiveBoostHappyHourCountdownText(false);
    CustomersManager::Instance()->OnShutdown();
    ResetStatusVariables(false);
    MonoManager::RunCoroutine(DestroyFlyingDishes(APIManager::Instance()->ServeFoodParentTransform));
    if (isWin) {
        Prefs::SetInt(REWARD_DOUBLE_COIN_COUNT_WIN, Prefs::GetInt(REWARD_DOUBLE_COIN_COUNT_WIN) + 1);
        PreviousGameplayState = State::WON;
        CheckAndGetCoinsFromAllBubblesWithEffectFlyUp();
    } else {
        SoundBrokenCondition(PreviousGameplayState);
    }
    // Comes before the report below, so that the Coin passed on includes whatever is added here.
    AddCoinLevelCompleted();
    APIManager::Instance()->OnLevelCompleted(isWin, Coin);
    PauseAllMotions(true, false);
    UI()->CleanUpEffects();
    // Outside endless play, a debug win stops at this log line: no popup opens and no result is
    // posted.
    if (isWin && !IsEndless && APIManager::IsLevelDebugMode()) return Log::Info("<color=green>Win popup!!</color>");
    OpenResult(isWin, closeGameLoseCallBack);
    UI()->HideBoostCombo();
    UI()->HideHappyHand();
}

void GameplayManager::OnLevelCompletedButtonPressed_Great() {
    APIManager::Instance()->StopSound(TypeAudio::Game_Win);
    OnQuitGameplay(false, false, false, false);
}

// Differs from OnLevelCompletedButtonPressed_Great in the last argument alone.
void GameplayManager::OnLevelCompletedButtonPressed_GreatToMap() {
    APIManager::Instance()->StopSound(TypeAudio::Game_Win);
    OnQuitGameplay(false, false, false, true);
}

void GameplayManager::OnLevelCompletedButtonPressed_Retry(const GameplayDataRow* row) {
    APIManager::Instance()->StopSound(TypeAudio::Game_Lose);
    OnSetupLevel(true, true, true, row);
}

// Leaves after a loss. Unlike the two win handlers, it passes true as the third argument, the
// place where OnBreak passes forceUnloadRest.
void GameplayManager::OnLevelCompletedButtonPressed_Cancel() {
    APIManager::Instance()->StopSound(TypeAudio::Game_Lose);
    OnQuitGameplay(false, false, true, true);
}

}  // namespace Gameplay
