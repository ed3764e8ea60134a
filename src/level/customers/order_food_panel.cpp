/*
 * Takes an order bubble from filling to closing. AddItem has to come before the opening, since
 * RunBar starts no patience for an empty order. A dish is then claimed by name, which empties its
 * entry in names, and later delivered through SetCompleteItem, which lowers the counts. The last
 * delivery hides the bubble after a delay and closes it a little later, while Close can also end
 * an order early. animState tells the other methods whether the bubble is growing, shrinking or at
 * rest.
 */
#include "level/customers/order_food_panel.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "level/customers/fix_scale_order_food.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kOpenEnough = 0.75f;
constexpr float kHiddenToClosedSeconds = 1;
constexpr float kDefaultHelpingHandDelay = 2;

// The check mark comes just after the flying dish has landed.
constexpr float kCheckDelay = 0.35f;
constexpr float kCheckSeconds = 0.5f;
constexpr Vec2 kCheckScale{1.3f, 1.3f};

constexpr float kPulseScale = 0.95f;
constexpr int kPulses = 1000;

}  // namespace

OrderFoodPanel::OrderFoodPanel(Ref<Node> root)
    : FatherTransform(root), countdown(Make<Countdown>(MonoManager::Instance())) {
    // The lookups depend on the order of the children: child 0 of the root holds the slots, child
    // 0 of a slot is its check mark, and the dish follows as child 1.
    foodItemsGo = root->Child(0)->Children();
    for (const Ref<Node>& slot : foodItemsGo) checkIcons.push_back(slot->Child(0)->GetComponent<Image>());

    const Ref<Node> track = root->Child(1)->Child(0);
    barImage = track->Child(0)->GetComponent<Image>();
    likeIconGo = track->Find("Like Icon");
    lollipopGlowRoot = track->Find("lollipopGlowRoot");
    redBoundImg = root->Find("RedBound")->GetComponent<Image>();
    fixOrderFood = root->GetComponent<FixScaleOrderFood>();
}

void OrderFoodPanel::SetupScaleBubble() {
    FatherTransform->SetLocalScale(GeneralResourcesManager::Instance()->OrderFoodPanelOriginScale);
    Utilities::SetWorldScaleByParent(FatherTransform);
    // Taken after the world scale is set, because Open grows the node from 0 to this size and
    // IsActiveBubble measures against it.
    bubbleScale = FatherTransform->LocalScale();
}

void OrderFoodPanel::SetWorldPositionY(float y) {
    FatherTransform->SetPosition({FatherTransform->Position().x, y});
}

void OrderFoodPanel::SetCusPosIndex(int seat) {
    cusPosIndex = seat;
    // Giving up the seat with -1 leaves the last real seat in PreviousCusPosIndex.
    if (seat >= 0) PreviousCusPosIndex = seat;
}

bool OrderFoodPanel::StaysOpenOnLeaving() {
    return GameplayManager::Instance()->IsMode(MODE_GAMEPLAY::CUSTOMER_NO_LEAVES) &&
           !GameplayManager::DelayingForGameOver;
}

bool OrderFoodPanel::IsActiveBubble() const {
    if (!FatherTransform || !FatherTransform->IsActiveSelf()) return false;
    if (animState == OrderFoodPanelAnimState::Opening) {
        // With a full scale of 0.8, a growing bubble accepts dishes from 0.6 on.
        return FatherTransform->LocalScale().x >= kOpenEnough * bubbleScale.x;
    }
    return animState == OrderFoodPanelAnimState::NotAniming;
}

void OrderFoodPanel::SetIsActiveBubble(bool active) {
    if (!active) {
        Close();
    } else if (animState == OrderFoodPanelAnimState::NotAniming) {
        // A request to open is dropped while the bubble is still growing or shrinking.
        Open();
    }
}

void OrderFoodPanel::Open() {
    RunBar();
    AllowUpdateAnim = true;
    IsTargetingGroceries = false;
    animState = OrderFoodPanelAnimState::Opening;
    FatherTransform->SetLocalScale(0);
    showHide.Stop();
    showHide = GameplayManager::ActiveAnimation(FatherTransform, true, Bind(&OrderFoodPanel::OnOpened), bubbleScale,
                                                kPopSeconds);
}

void OrderFoodPanel::OnOpened() {
    if (!FatherTransform) return;
    FatherTransform->SetActive(true);
    animState = OrderFoodPanelAnimState::NotAniming;
    APIManager::Instance()->PlaySound(TypeAudio::Bubble_Order);
    TutorialManager::OnShowedFoodBubble(BarWorldPosition(), cusPosIndex);
    // The boost may have begun before this bubble opened. ActiveBoost_HappyHour ignores a bubble
    // that is not open, so the node and animState are set first.
    if (GameplayManager::Instance()->IsUsingBoost_HappyHour()) ActiveBoost_HappyHour(true);
    for (const Ref<Node>& slot : foodItemsGo) {
        if (slot->IsActiveSelf()) PlayShowingEffect(slot, true);
    }
    // The helping hand's delay counts from the end of the opening, not from the moment the order
    // was placed.
    OnActiveTimeTick = DateTime::UtcNow().Ticks();
}

void OrderFoodPanel::Close() {
    countdown->Stop();
    // currentOrder keeps its value, so IsOrderCompleted stays false for an order that was closed
    // before all its dishes came.
    count = 0;
    cusPosIndex = CusPosIndexSorting = -1;
    names = {};
    OnlyHideBubble();
    EnableRedBoundEffect(false);
}

void OrderFoodPanel::OnlyHideBubble() {
    // With this flag set, the bubble stays on screen even when Close has dropped its order.
    if (NotOnlyHideBubbleFlag) return;
    AllowUpdateAnim = false;
    if (!FatherTransform->IsActiveSelf()) return;

    animState = OrderFoodPanelAnimState::Closing;
    showHide.Stop();
    const Action onHidden = Bind([this] {
        animState = OrderFoodPanelAnimState::NotAniming;
        if (FatherTransform) FatherTransform->SetActive(false);
    });
    showHide = GameplayManager::ActiveAnimation(FatherTransform, false, onHidden, {}, kPopSeconds);
    for (const Ref<Node>& slot : foodItemsGo) PlayShowingEffect(slot, false);
}

bool OrderFoodPanel::IsEnoughTimeForServeWhenUseBoostHelpingHand() const {
    const Ref<GameConfigManager> tables = GameConfigManager::Instance();
    const float delay =
        tables && tables->tableGlobal ? tables->tableGlobal->delayAutoServeBoost_Bubble : kDefaultHelpingHandDelay;
    return TimeSpan(DateTime::UtcNow().Ticks() - OnActiveTimeTick).TotalSeconds() >= delay;
}

void OrderFoodPanel::AddItem(bool cleanPrevious, const std::string& name, int index) {
    if (cleanPrevious) {
        // What is left of the last visit must not close this one's bubble.
        delayedClose.Kill();
        count = currentOrder = CurrentCoin = 0;
        names = {};
        for (const Ref<Node>& slot : foodItemsGo) slot->SetActive(false);
    }
    // names has three entries, so at throws for an index outside 0 to 2, before either count has
    // changed.
    names.at(index) = name;
    foodItemsGo.at(index)->SetActive(true);
    checkIcons.at(index)->SetActive(false);
    ++count;
    ++currentOrder;
}

void OrderFoodPanel::DestroyChild(int index) {
    if (!IsIndexIn(foodItemsGo, index)) throw Error(Format("ooops out index: {}", index));
    const Ref<Node> slot = foodItemsGo[index];
    // With fewer than two children the slot has only its check mark and no dish to remove.
    if (slot->ChildCount() < 2) return;
    Destroy(slot->Child(1));
    PlayShowingEffect(slot, false);
}

int OrderFoodPanel::FindIndexOfAndClearIfFound(const std::string& name) {
    // An empty name is refused because it would match a slot that is free or already claimed. Once
    // claimed, a slot no longer matches, so a second order of the same dish goes to another slot.
    const int index = IsActiveBubble() && !name.empty() ? IndexOf(names, name) : -1;
    if (index >= 0) names[index].clear();
    return index;
}

std::vector<std::string> OrderFoodPanel::GetOrderMiss() const {
    std::vector<std::string> dishes(names.begin(), names.end());
    std::erase(dishes, "");
    return dishes;
}

void OrderFoodPanel::SetCompleteItem(int index, const std::string& name, bool handleCombo, bool useByTutorial,
                                     bool delayEffectCheckDone) {
    --count;
    --currentOrder;
    // The last dish frees the seat at once, while CusPosIndexSorting holds it until Close.
    if (count == 0) cusPosIndex = -1;

    // Only the last dish reports a mood; with others outstanding, CUSTOMER_STATE_COUNT is passed
    // in its place. It is read before RefillForServedDish can change the bar.
    const CUSTOMER_STATE state = count > 0 ? CUSTOMER_STATE::CUSTOMER_STATE_COUNT : AnimationCurrentTimeBar();
    GameplayManager::Instance()->OnCompletedServeItem(
        name, Name(), WorldPosition(), GetTransformItem(index)->Position(), state, handleCombo, *this, useByTutorial);
    if (count > 0) {
        RefillForServedDish();
    } else {
        countdown->Stop();
        // After a tutorial's serving, the closing is not scheduled here.
        if (!useByTutorial) CloseAfterDelay();
    }

    if (!delayEffectCheckDone) return ShowCheck(index);
    Tween::Delay(kCheckDelay, Bind([this, index] { ShowCheck(index); })).SetRealTime().SetTarget(FatherTransform);
}

void OrderFoodPanel::CloseAfterDelay() {
    // Hiding and closing are separate steps, so the sorting seat outlasts the visible bubble by
    // about a second. AddItem kills the sequence when a new order moves in before it ends.
    delayedClose = Tween::Sequence()
                       .AppendInterval(ConfigsManager::Instance()->BubbleEffect_TimeDelayBeforeClose())
                       .AppendCallback(Bind(&OrderFoodPanel::OnlyHideBubble))
                       .AppendInterval(kHiddenToClosedSeconds)
                       .AppendCallback(Bind(&OrderFoodPanel::Close))
                       .SetRealTime()
                       .SetTarget(FatherTransform);
}

void OrderFoodPanel::ShowCheck(int index) {
    Utilities::ActiveAnimation(checkIcons.at(index)->node(), true, nullptr, kCheckScale, kCheckSeconds);
    DestroyChild(index);
}

void OrderFoodPanel::PlayShowingEffect(Ref<Node> slot, bool active) {
    Tween::KillTarget(slot);
    if (!active) return;
    // A killed pulse leaves the slot at whatever scale it had reached, so the next one starts
    // again from 1.
    slot->SetLocalScale(1);
    // The random length keeps neighbouring dishes from pulsing in step.
    Tween::Scale(slot, kPulseScale, Random::Range(0.8f, 1.f)).SetEase(Ease::InElastic).SetPingPong(kPulses);
}

}  // namespace Gameplay
