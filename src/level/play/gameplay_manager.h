#pragma once

#include "data/currency/boost_type.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "foundation/values/bool_extra.h"
#include "foundation/values/played_level.h"
#include "level/customers/customer_state.h"
#include "level/play/gameplay_popup_type.h"
#include "level/play/mode_gameplay.h"
#include "level/play/previous_gameplay_state.h"

class Countdown;

namespace EventCT {
enum class EventCountType;
}
namespace KitchenRival {
enum class EVENT_TYPE;
}

namespace Gameplay {

class HierachyItem;
class HierachyItemPart;
class OrderFoodPanel;
class UIManager;
struct GameplayDataRow;
struct ServeItemInfo;

// What came of pressing a continuation's deal button.
struct ContinuationDeal {
    bool paid = false;
    // The price in gems, whether or not the player had them.
    int gemNeed = 0;
    bool useBoostAvailable = false;
    // Continues the level. The popup runs it when its icon has landed.
    Action onFinishAnim;
};

// Runs one level at a time, from its set-up to its result. Its bodies lie in one file for each section below.
//
// A level is lost in three ways, and each has a continuation for sale: NMT (more time), NMC (more customers) and NSC
// (a second chance after a broken condition).
class GameplayManager : public SingletonPersistent<GameplayManager> {
    COMPONENT(GameplayManager, SingletonPersistent<GameplayManager>);

    static constexpr const char* REWARD_DOUBLE_COIN_COUNT_WIN = "RewardDoubleCoinCountWin";
    static constexpr float TIME_DELAY_WAIT_SHAKE_TOPBAR = 1;
    static constexpr float TIME_TURN_OFF_INTERACTION_WHEN_SHOW_LOSE_BUBBLE_TEXT = 2.5f;

    // --- State and modes ---

    // A stage below 1 means the endless mode.
    static void SetStage(int stage);
    // Throws for a mode that no set-up has worked out.
    bool IsMode(MODE_GAMEPLAY mode) const;
    bool IsMode_Coin_or_Like_or_ServedFood() const;
    bool CalculateIsComboMode() const;
    bool CurrentIsWin() const;
    int CurrentCoinValueByMode_Like() const { return CoinValueOf(LikeNumber); }
    int CurrentCoinValueByMode_Dish() const { return CoinValueOf(ServedFoodNumber); }
    int CurrentCoinValueByMode_ServedCus() const { return CoinValueOf(ServedCusNumber); }
    // What the level is worth so far.
    int GetCoinByMode() const;
    void ResetStatusVariables(bool onStartGame);
    static bool IsShowingGameplayPopup();
    static Ref<UIManager> UI();

    // --- Set-up, start, clock and teardown ---

    void OnFirstLoadedRestaurant();
    void OnSetupLevel(bool cleanPreviousPlay, bool startGame = false, bool isNotNextEndlessLevel = true,
                      const GameplayDataRow* customGamePlayDataRow = nullptr);
    void OnStartGameplay(bool activeMusicBg);
    void SetupAndStartCountdownTimer(int start);
    void PauseAllMotions(bool isStop, bool isPause);
    void OnShowMenu(bool show) { PauseAllMotions(false, show); }
    void OnNextEndlessLevel(bool pre);
    // Pops an order bubble in or out. A hidden one stays active, at no size.
    static RoutineHandle ActiveAnimation(Ref<Node> object, bool active, Action onComplete = {}, Vec2 targetScale = {},
                                         float time = 0);
    static Ref<HierachyItem> GetItemThatPlayUnlockEffectNoTutorial();
    static bool GetPlayedUnlockEffectNoTutorial(const std::string& itemName);
    static void SetPlayedUnlockEffectNoTutorial(const std::string& itemName);
    void Dispose();

    // --- Serving and scores ---

    void OnCompletedServeItem(const std::string& itemName, const std::string& customerName, Vec3 bubblePosition,
                              Vec3 dishPosition, CUSTOMER_STATE state, bool handleCombo, OrderFoodPanel& bubble,
                              bool useByTutorial);
    void OnAddCoin(int value);
    static int GetTipReward(CUSTOMER_STATE state);
    void UpdateProcessBarText();
    static float DelayTimeToUpdateProcessBarText();
    void UpdateCustomerText();
    void UpdateCustomerText(int remainingCustomers, int remainingOrders, bool playTextAnimation);
    void OnCustomerGoesOn(int remainingCustomers);
    // Whether coins flew up.
    bool CheckAndGetCoinsFromAllBubblesWithEffectFlyUp();
    void AddCoinLevelCompleted();
    void ReCheckCoinEarnByWinStreak();
    int GetCurrentEventKRScore(KitchenRival::EVENT_TYPE type) const;
    int GetCurrentScoreEvent(EventCT::EventCountType type) const;
    static int CountServeDrink(const OrderedMap<std::string, ServeItemInfo>& infos);

    // --- The combo chain ---

    void HandleCombo(Vec3 dishPosition);
    // Pays the chain's present step.
    void GetCurrentCombo();
    // The seconds within which the next serve keeps a chain going.
    static float GetTimeCombo(int restId);
    static float GetTimeComboBoost(int restId);
    void CheckAndForceCompleteCombo();
    void StopCombo5Delay();
    void ConvertComboToBoostFromPause();

    // --- Boosters ---

    void SetBoostFromMap(BOOST_TYPE type);
    // It does not look at the stock first.
    void OnActiveBoosts(BOOST_TYPE type, bool useInGamePlayPopup = false, bool useByTutorial = false);
    bool IsUsingBoost_HappyHour() const;

    // --- The end of a level ---

    void OnOutOfCustomers();
    void OnOrderTimeOver(const std::string& customerName);
    void OnTrashed(HierachyItemPart* part);
    void OnBurnt(HierachyItemPart* part);
    void OnBreak(bool keepStayingGameplay, bool wannaWin = false, bool forceUnloadRest = false);
    void OnLevelCompleted(bool isWin, Action closeGameLoseCallBack = {});
    void OnLevelCompletedButtonPressed_Great();
    void OnLevelCompletedButtonPressed_GreatToMap();
    void OnLevelCompletedButtonPressed_Retry(const GameplayDataRow* row = nullptr);
    void OnLevelCompletedButtonPressed_Cancel();

    // --- Popups and continuations ---

    void OnActivePopup(GAMEPLAY_POPUP_TYPE type, bool pauseAllMotions,
                       MODE_GAMEPLAY mode = MODE_GAMEPLAY::MODE_GAMEPLAY_COUNT,
                       BOOST_TYPE boost = BOOST_TYPE::BOOST_TYPE_COUNT, bool openByFinishTut = false,
                       bool hideFocus = false);
    // Opens the popup that was waiting for the one that closed.
    void OnInactivePopup();
    void EffectBeforeShowBubbeLoseGame(Action callback = {});
    // The gems that the next continuation of a kind (NMT, NMC or NSC) costs.
    int ContinuationPrice(BOOST_TYPE kind) const;
    ContinuationDeal OnWarningPopupButtonPressed_Deal(bool useByTutorial);
    void ActionDealWarningPopup(bool isTut, BOOST_TYPE useBoost);
    void OnWarningPopupButtonPressed_Close(bool enableDelayShowLose);

    // --- Pausing and leaving ---

    void OnPausePopupButtonPressed_Back();
    void OnPausePopupButtonPressed_Resume(bool useBoost_MoneyMaker = false, bool useBoost_Teflon = false,
                                          bool useBoost_FlashFry = false, bool useBoost_Combo = false,
                                          bool useBoost_HappyHand = false, bool useInGamePlayPopup = false);
    void OnLostHeartPopupButtonPressed_OK();
    void OnQuitGameplay(bool stopMotions, bool shutdownCustomers, bool forceUnloadRest, bool showAnim);
    // "pause", "resume", or anything else to leave the level from under its popup.
    void OnPressedEscape(const std::string& code);
    void OnShowSyncPopup();
    // The save was chosen or replaced: leaves a running level, or unloads the restaurant.
    void OnSync(bool local, bool loadtoSceneMap);

    // The level being played, or else the last one played.
    static inline int& CurrentRestaurant = PlayedLevel::restaurant;
    static inline int LastPlayRestaurant = 1;
    static inline int& CurrentLevel = PlayedLevel::level;
    static inline int& CurrentClass = PlayedLevel::tier;
    static inline bool& IsEndless = PlayedLevel::endless;
    static inline bool IsReplayedLevel = false;
    static inline bool IsComboMode = false;
    static inline bool& LevelStarted = PlayedLevel::started;
    // The player declined a continuation, and the loss is being shown.
    static inline bool DelayingForGameOver = false;
    // TRUE paused, FALSE running, USELESS stopped.
    static inline Vostrel::BOOL_EXTRA IsPausedOrStoppedAllMotions = Vostrel::BOOL_EXTRA::USELESS;
    static inline Vostrel::BOOL_EXTRA LastPlayModeIsEndless = Vostrel::BOOL_EXTRA::USELESS;
    static inline PREVIOUS_GAMEPLAY_STATE PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::_COUNT;
    static inline BOOST_TYPE BeingTutorialBoost = BOOST_TYPE::BOOST_TYPE_COUNT;

    // The counters keep their values until the next set-up, so they also serve as the level's result.
    static inline int ToppingsServedNumber = 0;
    static inline int ServedCusNumber = 0;
    static inline int ServedFoodNumber = 0;
    static inline int LikeNumber = 0;
    static inline int Coin = 0;
    static inline int CoinByTips = 0;
    static inline int CoinByFood = 0;
    static inline int CoinByCombo = 0;
    static inline int ComboNumber = 0;
    static inline int ComboMaxNumber = 0;
    static inline int Combo5Count = 0;
    static inline int TipNumber = 0;
    static inline int BurntCount = 0;
    static inline int TrashedCount = 0;
    // Customers who left unserved: where that was allowed, and all of them.
    static inline int CusLeavedCount = 0;
    static inline int CusLeavedCount2 = 0;
    static inline int OrderCompleted50PercentBarCount = 0;
    static inline const engine::FreshStart::Keep atLaunch{CurrentRestaurant,
                                                          LastPlayRestaurant,
                                                          CurrentLevel,
                                                          CurrentClass,
                                                          IsEndless,
                                                          IsReplayedLevel,
                                                          IsComboMode,
                                                          LevelStarted,
                                                          DelayingForGameOver,
                                                          IsPausedOrStoppedAllMotions,
                                                          LastPlayModeIsEndless,
                                                          PreviousGameplayState,
                                                          BeingTutorialBoost,
                                                          ToppingsServedNumber,
                                                          ServedCusNumber,
                                                          ServedFoodNumber,
                                                          LikeNumber,
                                                          Coin,
                                                          CoinByTips,
                                                          CoinByFood,
                                                          CoinByCombo,
                                                          ComboNumber,
                                                          ComboMaxNumber,
                                                          Combo5Count,
                                                          TipNumber,
                                                          BurntCount,
                                                          TrashedCount,
                                                          CusLeavedCount,
                                                          CusLeavedCount2,
                                                          OrderCompleted50PercentBarCount};

    bool IsUsingBoost_Teflon = false;
    bool IsUsingBoost_FlashFry = false;
    bool IsUsingBoost_MoneyMaker = false;
    bool IsUsingBoost_Combo = false;
    bool IsUsingBoost_HelpingHand_AutoServe = false;
    // The booster was chosen from the unlimited-time stock.
    bool IsLimitTimeBoost_Teflon = false;
    bool IsLimitTimeBoost_FlashFry = false;
    bool IsLimitTimeBoost_MoneyMaker = false;
    bool IsLimitTimeBoost_Combo = false;
    bool IsLimitTimeBoost_HelpingHand = false;

    // This level's continuations: those paid with gems, and all that were taken.
    int WarningPopupUseGemsIndex_NMC = 0;
    int WarningPopupUseGemsIndex_NMT = 0;
    int WarningPopupUseGemsIndex_NSC = 0;
    int WarningPopupShowTimesIndex_NMC = 0;
    int WarningPopupShowTimesIndex_NMT = 0;
    int WarningPopupShowTimesIndex_NSC = 0;
    int WarningPopupShowTimesIndex_GiveUp = 0;

    // The mode that failed last.
    MODE_GAMEPLAY CurrentWarningPopupType = MODE_GAMEPLAY::NONE;
    // The popup from which the player began to quit.
    GAMEPLAY_POPUP_TYPE CurrentPopupType = GAMEPLAY_POPUP_TYPE::PAUSE;
    // WARNING from the first continuation offer of the run onwards.
    GAMEPLAY_POPUP_TYPE CurrentPopupType2 = GAMEPLAY_POPUP_TYPE::PAUSE;
    BOOST_TYPE CurrentBuyBoosterPopupType = BOOST_TYPE::MONEY_MAKER;

    Vec3 burntFoodPosition;
    Vec3 trashFoodPosition;
    Ref<HierachyItemPart> LastTrashPart;
    Ref<HierachyItemPart> LastBurntPart;

    // The place in the combo chain, from 0; -1 without a chain.
    int continuousServedCount = -1;
    Shared<Countdown> timeCountdown;
    Shared<Countdown> comboCountdown;
    Shared<Countdown> happyHourBoostCountdown;
    Shared<Countdown> moneyMakerBoostCountdown;
    Shared<Countdown> flashFryBoostCountdown;
    Shared<Countdown> teflonBoostCountdown;
    Shared<Countdown> comboBoostCountdown;
    Shared<Countdown> helpingHandBoostCountdown;

protected:
    void Awake() override;

private:
    struct PopupRequest {
        GAMEPLAY_POPUP_TYPE type;
        bool pauseAllMotions;
        MODE_GAMEPLAY mode;
        BOOST_TYPE boost;
    };

    static int CoinValueOf(int counter);
    int GoalCounter() const;
    void ResetForSetup();
    void CalculateModes();

    void PlayOpeningEffect();
    void HideLevelOnMapArrival(const std::string& scene);
    void OnClockTick(int secondsLeft);
    void OnClockEnd();

    bool CompleteOrder(const std::string& customerName, Vec3 dishPosition, CUSTOMER_STATE state,
                       const OrderFoodPanel& bubble, bool useByTutorial);

    void AdvanceCombo(Vec3 dishPosition);
    void FinishFullCombo();
    void OpenComboWindow(int tenths, float tenthsOfFullBar);
    void EndComboChain();

    void ActivateChosenBoosts();
    void ActivateMoneyMaker();
    void ActivateTeflon();
    void ActivateFlashFry();
    void ActivateCombo(bool fromPopup);
    void ActivateHappyHand(bool fromPopup);
    void ActivateHappyHour();
    void EndHappyHour();

    void DecideLevel(MODE_GAMEPLAY failedMode);
    void CollectCoinsLeftBehind(OrderFoodPanel& bubble);
    bool IsAsGoodAsWon() const;
    void BreakEndless(PREVIOUS_GAMEPLAY_STATE reason);

    void OpenOrQueue(const PopupRequest& request);
    bool HasContinued(MODE_GAMEPLAY mode) const;
    void OpenWarningPopup(MODE_GAMEPLAY mode, bool openByFinishTut, bool hideFocus);
    void CountContinuation(BOOST_TYPE kind, bool paidWithGems);
    PREVIOUS_GAMEPLAY_STATE ReasonOfLoss() const;

    std::map<MODE_GAMEPLAY, bool> modeGameplays;
    std::optional<PopupRequest> waitingPopup;
    Ref<HierachyItem> unlockEffectNoTutItem;
    Tween combo5Delay;
    // The goal text's update that waits for coins to land, and the game time at which it runs.
    Tween lastCoinUpEffectLean;
    double lastCoinUpEffectEnd = 0;
};

}  // namespace Gameplay
