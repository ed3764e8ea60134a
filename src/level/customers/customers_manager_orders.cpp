/*
 * Provides the level's orders and hands them out one at a time. GetOrders takes a generated list
 * or the tutorial's, checks it, applies developer overrides and logs it; level setup replaces
 * orders_s with the result, while an endless level appends it. GetNextOrder treats orders_s and
 * orders_miss as one sequence behind nextOrderIndex, but leaves advancing the index to Fire.
 * Missed orders gather in a separate cache and join that sequence only through AddOrderMissQueue.
 */
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/level_data/level_data_error.h"
#include "level/customers/caching_food_order.h"
#include "level/customers/customers_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

constexpr int kMustStartAttempts = 100;
constexpr int kFullOrder = 3;

Orders GenerateOrders() {
    return GameplayDataManager::Instance()->GenerateOrders();
}

bool HaveSameDishes(const Order& a, const Order& b) {
    // The sequence of dishes does not matter but their number does: a, b, b matches b, a, b, but
    // not a, a, b. Orders of different length never match.
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
}

void ApplyDeveloperOverrides(Orders& orders) {
    if (DeveloperSeam::IsOverrideSet(CHEAT_TAG::HALF_CUSTOMERS)) {
        // The first half goes, rounded down: of 7 orders, 3 are removed and 4 remain.
        orders.erase(orders.begin(), orders.begin() + Count(orders) / 2);
    }
    const std::string dish = DeveloperSeam::OrderOverride();
    if (dish.empty()) return;
    for (Order& order : orders) order.assign(order.size(), dish);
}

}  // namespace

Orders CustomersManager::GetOrders() {
    Orders orders = ChooseOrders();
    // Checked before the overrides, so that a list halved on purpose is not reported as having too
    // few dishes.
    ValidateDB(orders);
    ApplyDeveloperOverrides(orders);
    OrdersLog = LogOrders(orders, DeveloperSeam::IsSet(DeveloperSeam::Switch::LogOrders));
    return orders;
}

Orders CustomersManager::ChooseOrders() const {
    if (TutorialManager::OverrideOrders.empty()) return GenerateOrders();
    if (!TutorialManager::MustStartWithThisOverrideOrders) return TutorialManager::OverrideOrders;

    // Carries the order looked for last out of the failed attempts, for the error message.
    Order lastTried;
    for (int attempt = 0; attempt < kMustStartAttempts; ++attempt) {
        if (const std::optional<Orders> orders = CalculateOrdersWhenUseMustStartOrders(lastTried)) return *orders;
    }
    throw Error(Format(
        "(Tut - Override orders) After 100 times, not found order: [{}] in current menu DB. Current menu: \n\n{}\n\n",
        Strings::Join(lastTried, " | "), LogOrders(GenerateOrders(), false)));
}

std::optional<Orders> CustomersManager::CalculateOrdersWhenUseMustStartOrders(Order& lastTried) const {
    Orders orders = GenerateOrders();
    auto place = orders.begin();
    for (const Order& wanted : TutorialManager::OverrideOrders) {
        lastTried = wanted;
        const auto match =
            std::find_if(place, orders.end(), [&](const Order& order) { return HaveSameDishes(order, wanted); });
        if (match == orders.end()) return std::nullopt;
        // Moves the match to the front part, which later searches leave alone, so a dish list
        // wanted twice needs two matches. From A B C D with C and A wanted, the first swap gives C
        // B A D and the second C A B D.
        std::iter_swap(place++, match);
    }
    return orders;
}

void CustomersManager::ValidateDB(const Orders& orders) const {
    const GameplayDataRow* row = GameplayDataManager::Instance()->CurrentGameplayDataRow();
    if (!DeveloperSeam::HasPanel() || !row || row->IsModeTime() || !row->IsModeDish()) return;

    int dishes = 0;
    for (const Order& order : orders) dishes += Count(order);
    // A goal of 30 with orders that add up to 28 dishes raises the error, since the level could
    // not be won even if every dish were served.
    if (dishes >= row->winScore) return;
    LevelDataError::Raise(Format("This is a Dish level (goal is {0}) but total dishes created by DB are only {1}!",
                                 row->winScore, dishes));
}

std::string CustomersManager::LogOrders(const Orders& orders, bool printEditor) {
    const int singles = CountIf(orders, [](const Order& order) { return order.size() == 1; });
    const int doubles = CountIf(orders, [](const Order& order) { return order.size() == 2; });

    std::string text = Format("Rest: {0}, Level: {1}, Class: {2}\n", GameplayManager::CurrentRestaurant,
                              GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
    text += Format("Number Customers: {}\n", Count(orders));
    text += Format("Total OT1 = {}. Total OT2 = {}. Total OT3 = {}.\n\n", singles, doubles,
                   Count(orders) - singles - doubles);
    for (int i = 0; i < Count(orders); ++i) text += Format("Cus {:02}: {}\n", i, Strings::Join(orders[i], " | "));
    if (printEditor) Log::Info(text);
    return text;
}

// The pointer leads into the stored list, so a caller must copy the order before anything changes
// that list.
const Order* CustomersManager::GetNextOrder() {
    if (nextOrderIndex < Count(orders_s)) return &orders_s[nextOrderIndex];
    // With 10 regular and 4 repeated orders, index 12 gives entry 2 of the repeated ones.
    if (nextOrderIndex < TotalOrdersCount()) return &orders_miss[nextOrderIndex - Count(orders_s)];
    if (orders_s.empty() || !GameplayManager::Instance()->IsMode(MODE_GAMEPLAY::TIME)) return nullptr;

    // A timed level goes through its orders again and again.
    Utilities::ShuffleList(orders_s);
    nextOrderIndex = 0;
    if (GameplayDataManager::Instance()->NeedToKeepNumberOT3InLevelTime) {
        for (Order& order : orders_s) {
            // When the flag is set, orders of three dishes come round again with two; the change
            // is made in the stored list and so lasts for all further rounds.
            if (Count(order) == kFullOrder) order.pop_back();
        }
    }
    return &orders_s.front();
}

void CustomersManager::GainOrdersInEndless() {
    const Orders batch = GetOrders();
    // Appending leaves the earlier entries in place, so nextOrderIndex still points at the right
    // order.
    orders_s.insert(orders_s.end(), batch.begin(), batch.end());
}

void CustomersManager::CacheOrderMiss(const Order& order) {
    if (!order.empty()) orders_miss_cache.push_back(order);
}

void CustomersManager::ClearListOrdersMiss() {
    orders_miss.clear();
    orders_miss_cache.clear();
}

void CustomersManager::SetOrderFoodsToPanel(const std::string& cus, const Order& order) {
    OrderFoodPanel& panel = *Get(cus).panel;
    for (int slot = 0; slot < Count(order); ++slot) {
        panel.AddItem(slot == 0, order[slot], slot);
        // The slot is emptied before the new dish is created, or the dish of an earlier order
        // would stay beneath it.
        panel.DestroyChild(slot);
        CachingFoodOrder::Instance()->CreateFoodOrder(order[slot], panel.GetTransformItem(slot));
    }
}

}  // namespace Gameplay
