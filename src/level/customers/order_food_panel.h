#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/countdowns/countdown.h"
#include "level/customers/customer_state.h"

namespace Gameplay {

class FixScaleOrderFood;

ENUM(OrderFoodPanelAnimState, Opening, NotAniming, Closing);

// One customer's order bubble: the dishes still wanted, and the patience that runs down while they are.
class OrderFoodPanel : public Object {
public:
    static constexpr float MOVE_TARGET_NONE = 99999;
    // A level with this `timeBar` gives no patience back for a served dish.
    static constexpr int TIME_BAR_INFINITE = 9999999;
    // Countdown steps in a second.
    static constexpr int BAR_RUN_SMOOTH_PARAM = 20;

    explicit OrderFoodPanel(Ref<Node> root);

    // --- Showing (order_food_panel.cpp) ---

    // The customer's.
    std::string Name() const { return FatherTransform->Parent()->Name(); }
    Vec3 WorldPosition() const { return FatherTransform->Position(); }
    Vec3 BarWorldPosition() const { return barImage->node().Position(); }
    void SetupScaleBubble();
    void SetWorldPositionY(float y);

    // A bubble counts as open from the time that it has nearly grown to its size.
    bool IsActiveBubble() const;
    // Opening starts the patience. Closing drops the order and frees the seat.
    void SetIsActiveBubble(bool active);
    // Keeps the order.
    void OnlyHideBubble();
    // Where no customer may leave, the order stays up for as long as a second chance can save it.
    static bool StaysOpenOnLeaving();
    bool IsEnoughTimeForServeWhenUseBoostHelpingHand() const;

    // -1 for no seat.
    int CusPosIndex() const { return cusPosIndex; }
    void SetCusPosIndex(int seat);

    // --- Dishes (order_food_panel.cpp) ---

    void AddItem(bool cleanPrevious, const std::string& name, int index);
    Ref<Node> GetTransformItem(int index) const { return foodItemsGo.at(index); }
    void DestroyChild(int index);
    // Claims a dish, so that no second one is sent to its slot. -1 when the bubble does not want it.
    int FindIndexOfAndClearIfFound(const std::string& name);
    // Delivers a claimed dish.
    void SetCompleteItem(int index, const std::string& name, bool handleCombo, bool useByTutorial,
                         bool delayEffectCheckDone);
    // The dishes that are not claimed yet.
    std::vector<std::string> GetOrderMiss() const;
    // Nothing is left to wait for, which is also so once the bubble was closed.
    bool IsCompleted() const { return count == 0; }
    // Every dish was delivered.
    bool IsOrderCompleted() const { return currentOrder == 0; }

    // --- Patience and boosters (order_food_panel_patience.cpp) ---

    static void OnSetupLevel();
    // Seconds for a full bar, and the share of it that the level starts an order with.
    static float WaitTimeOrigin();
    static float MaxFillAmount();
    float BarFillAmount() const { return barImage->FillAmount(); }
    // The mood: IDLE, SAD or ANGRY.
    CUSTOMER_STATE AnimationCurrentTimeBar() const;

    // Starts the patience at that share of a full bar, or else at the level's own.
    void RunBar(float percent = -1);
    void FullFillBar();
    void ActiveBoost_HappyHour(bool active);
    // After a lollipop the patience stays full until the next RunBar.
    bool ActiveBoost_LollipopOrGroceries(bool isLollipop, bool useByTutorial);
    void PlayAnimGlowUp(Action onAnimationFinish);

    static inline bool NotOnlyHideBubbleFlag = false;

    const Ref<Node> FatherTransform;
    // Keeps the seat for the drawing order while a served customer still stands at it.
    int CusPosIndexSorting = -1;
    int PreviousCusPosIndex = 0;
    // The local x that the customer walks to.
    float MoveTarget = MOVE_TARGET_NONE;
    bool AllowUpdateAnim = false;
    int IdleCount = 0;
    int SadCount = 0;
    // What the dishes served so far have earned; it is paid when the order is complete.
    int CurrentCoin = 0;
    bool IsTargetingGroceries = false;
    int64_t OnActiveTimeTick = 0;

private:
    bool IsWaiting() const { return IsActiveBubble() && count > 0; }
    void Open();
    void OnOpened();
    void Close();
    void CloseAfterDelay();
    void ShowCheck(int index);
    void PlayShowingEffect(Ref<Node> slot, bool active);

    void FillFullBarSetups(bool withIdle);
    void HoldFull();
    void RefillForServedDish();
    void OnCountdownUpdate(int value);
    void OnCountdownEnd();
    void CheckOvertime();
    void RecordMissedOrder() const;
    void StartHappyHour();
    void EndHappyHour();
    void SetBarColor(CUSTOMER_STATE state);
    void EnableRedBoundEffect(bool active);

    static inline int countdownStartValue = 0;
    static inline float barImageFillAmountMultiFactor = 0;
    static inline const engine::FreshStart::Keep atLaunch{NotOnlyHideBubbleFlag, countdownStartValue,
                                                          barImageFillAmountMultiFactor};

    std::vector<Ref<Node>> foodItemsGo;
    std::vector<Ref<Image>> checkIcons;
    Ref<Image> barImage;
    Ref<Image> redBoundImg;
    Ref<Node> likeIconGo;
    Ref<Node> lollipopGlowRoot;
    Ref<FixScaleOrderFood> fixOrderFood;

    // By slot; empty where there is no dish, or it is claimed.
    std::array<std::string, 3> names;
    int count = 0;
    int currentOrder = 0;
    int cusPosIndex = -1;

    Shared<Countdown> countdown;
    bool reachedSad = false;
    bool reachedAngry = false;
    bool isOvertime = false;

    OrderFoodPanelAnimState animState = OrderFoodPanelAnimState::NotAniming;
    RoutineHandle showHide;
    Tween delayedClose;
    Vec2 bubbleScale{1, 1};
};

}  // namespace Gameplay
