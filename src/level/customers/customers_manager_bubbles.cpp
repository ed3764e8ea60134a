/*
 * Works on the order panels of the loaded customers: it finds the bubble that wants a dish,
 * applies boosters, refills or restarts patience bars and collects coins. Three levels of
 * selection build on each other: panels of active customers, those of them with an open bubble,
 * and the open ones sorted by remaining patience. Dish search and the flying boosters take the
 * sorted list, so the customer closest to leaving is helped first. Collecting coins and reading
 * the bubble scale instead go through every loaded customer, active or not.
 */
#include "level/customers/customers_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

constexpr Vec2 kLollipopOffset{-1.5f, 0};
constexpr Vec2 kFallbackBubbleScale{4, 4};

// Open or not.
std::vector<OrderFoodPanel*> BubblesOfActiveCustomers() {
    std::vector<OrderFoodPanel*> panels;
    for (const auto& [name, customer] : CustomersManager::Customers()) {
        if (customer.IsActive()) panels.push_back(customer.panel);
    }
    return panels;
}

// The boost takes effect only in the callback handed to the effect, not at the moment of this
// call.
void SendLollipop(Shared<OrderFoodPanel> panel, bool useByTutorial) {
    const Vec2 target = Vec2(panel->WorldPosition()) + kLollipopOffset;
    UIManager::Instance()->ShowLolliopGroceriesEffect(
        true, target, panel, [=] { panel->ActiveBoost_LollipopOrGroceries(true, useByTutorial); });
}

void SendGroceries(Shared<OrderFoodPanel> panel, bool useByTutorial) {
    // Set before the effect starts and cleared in its callback, so a second use of the groceries
    // in between skips this panel.
    panel->IsTargetingGroceries = true;
    // So that the customer does not leave while they are on their way.
    panel->FullFillBar();
    UIManager::Instance()->ShowLolliopGroceriesEffect(false, panel->WorldPosition(), panel, [=] {
        panel->ActiveBoost_LollipopOrGroceries(false, useByTutorial);
        panel->IsTargetingGroceries = false;
    });
}

}  // namespace

std::vector<OrderFoodPanel*> CustomersManager::CurrentActiveBubbles() const {
    return Filter(BubblesOfActiveCustomers(), [](const OrderFoodPanel* panel) { return panel->IsActiveBubble(); });
}

std::vector<OrderFoodPanel*> CustomersManager::CurrentOrderedActiveBubbles() const {
    std::vector<OrderFoodPanel*> panels = CurrentActiveBubbles();
    // Bars at 0.7, 0.2 and 0.5 come out as 0.2, 0.5, 0.7.
    SortBy(panels, [](const OrderFoodPanel* panel) { return panel->BarFillAmount(); });
    return panels;
}

bool CustomersManager::HasBubbleActiveAndNotCompleted() const {
    return AnyOf(CurrentActiveBubbles(), [](const OrderFoodPanel* panel) { return !panel->IsCompleted(); });
}

bool CustomersManager::FindPanel(const std::string& dishName, const Callback<OrderFoodPanel*, int>& onResult) {
    const bool helpingHand = GameplayManager::Instance()->IsUsingBoost_HelpingHand_AutoServe;
    for (OrderFoodPanel* panel : CurrentOrderedActiveBubbles()) {
        if (helpingHand && !panel->IsEnoughTimeForServeWhenUseBoostHelpingHand()) continue;
        // A hit has already taken the dish out of the panel, so the loop must stop here; going on
        // would claim the same dish from further customers.
        const int slot = panel->FindIndexOfAndClearIfFound(dishName);
        if (slot < 0) continue;
        onResult(panel, slot);
        return true;
    }
    onResult(nullptr, -1);
    return false;
}

// The lollipop goes to one bubble, the groceries to each unfinished bubble that is not yet a
// target. With three open bubbles, one completed and one already targeted, the groceries give 1.
int CustomersManager::ActiveBoost_LollipopOrGroceries(bool isGroceries, bool useByTutorial) {
    int targeted = 0;
    for (OrderFoodPanel* panel : CurrentOrderedActiveBubbles()) {
        if (panel->IsCompleted()) continue;
        if (!isGroceries) {
            SendLollipop(panel, useByTutorial);
            return 1;
        }
        if (panel->IsTargetingGroceries) continue;
        SendGroceries(panel, useByTutorial);
        ++targeted;
    }
    return targeted;
}

void CustomersManager::ActiveBoost_HappyHour(bool active) {
    for (OrderFoodPanel* panel : BubblesOfActiveCustomers()) panel->ActiveBoost_HappyHour(active);
}

void CustomersManager::FullFillAllOrderBar() {
    if (GameplayManager::Instance()->IsUsingBoost_HappyHour()) return;
    for (OrderFoodPanel* panel : BubblesOfActiveCustomers()) panel->FullFillBar();
}

void CustomersManager::ReRunBarActiveCus() {
    for (OrderFoodPanel* panel : BubblesOfActiveCustomers()) panel->RunBar();
}

void CustomersManager::InactiveBubbleThatOutOfTime() {
    for (OrderFoodPanel* panel : CurrentActiveBubbles()) {
        if (panel->BarFillAmount() == 0) panel->SetIsActiveBubble(false);
    }
}

int CustomersManager::GetAndResetCoinAllBubbles(bool flyCoinUpEffect) {
    int coins = 0;
    for (const auto& [name, customer] : customers_s) {
        OrderFoodPanel& panel = *customer.panel;
        if (panel.CurrentCoin < 1) continue;
        // Reading and zeroing go together, so coins are never counted twice: panels with 5, 0 and
        // 3 give 8, and a second call gives 0 until more is earned.
        coins += std::exchange(panel.CurrentCoin, 0);
        if (flyCoinUpEffect) UIManager::Instance()->ShowBubbleCoinUpEffect(false, panel.WorldPosition(), true);
    }
    return coins;
}

Vec2 CustomersManager::GetAnyScaleBubbleValid() const {
    for (const auto& [name, customer] : customers_s) {
        const Ref<Node> root = customer.panel->FatherTransform;
        if (!root || !root->IsActiveSelf()) continue;
        // A bubble scaled to zero on either axis is passed over, since its size is of no use to
        // the caller.
        const Vec2 scale = root->LocalScale();
        if (scale.x > 0 && scale.y > 0) return scale;
    }
    return kFallbackBubbleScale;
}

}  // namespace Gameplay
