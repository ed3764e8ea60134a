/*
 * Picks taps by a score called trouble, which adds up the work left for the orders, the danger to
 * food on the counter and a little for missing stock. The constructor turns the model's serving
 * rules into recipes and plans the stock once. Each Choose then observes the counter, counts the
 * stock wanted now, and lets Best imagine every gesture and score its outcome. Nothing is tapped
 * here; the caller carries out the gesture.
 */
#include "drive/autoplay/cook.h"

#include "kitchen/item/hierachy_item.h"

namespace drive {
namespace {

// Trouble is counted in the taps and waits that are left for the most urgent order.
constexpr float kServingTrouble = 3;
constexpr int kImpossibleTrouble = 15;
constexpr float kWeightLostPerRank = 0.3f;
constexpr float kStockWeight = 0.1f;
constexpr float kBurntTrouble = 8;
constexpr float kAboutToBurnTrouble = 6;
constexpr float kTrashTrouble = 4.5f;
// A cooker works while the hands do something else, so among useful taps the one that starts it comes first.
constexpr float kCookingHeadStart = 1;
constexpr float kWorthATap = 0.01f;

// The dish leaves from the other item when the rule has one, and otherwise from the tapped item
// itself.
const Role& ServedRole(const Rule& rule) {
    return rule.other ? *rule.other : rule.self;
}

}  // namespace

Cook::Cook(KitchenModel& model, bool mayTrash) : model_(model), mayTrash_(mayTrash) {
    for (const Rule& rule : model.Rules()) {
        if (!rule.dish.empty()) recipes_.emplace(rule.dish, Recipe(model, ServedRole(rule)));
    }
    PlanStock();
}

// For each item that dishes are served from: the furthest state that all of them pass through.
void Cook::PlanStock() {
    // The pointers lead into recipes_, which is complete by now and isn't changed while they are
    // in use.
    std::map<int, std::vector<const Recipe*>> byItem;
    for (const auto& [dish, recipe] : recipes_) byItem[recipe.Goal().item].push_back(&recipe);

    for (const auto& [item, dishes] : byItem) {
        // Stock would take the place that another item needs.
        if (model_.Item(item).Container().samePositionData) continue;
        std::optional<Recipe> furthest;
        for (const Rule& rule : model_.Rules()) {
            const int state = ServedRole(rule).state;
            if (state == kNone || ServedRole(rule).item != item || rule.trash) continue;
            const bool common = AllOf(dishes, [state](const Recipe* dish) { return dish->Uses(state); });
            // A state that the current choice already passes through lies earlier on the way, so
            // it can't replace it.
            if (!common || (furthest && furthest->Uses(state))) continue;
            furthest.emplace(model_, Role{.item = item, .state = state});
        }
        // Food that burns in that state isn't stocked, as it couldn't wait for an order.
        if (furthest && !model_.State(furthest->Goal().state).burns) stock_.push_back(*furthest);
    }
}

// Only as much as has a place to go, or it would burn while it waits.
void Cook::CountStock(const Outcome& now) {
    // With 4 places, one blocked by food that can't become this stock and two dishes ordered, 1 is
    // left to make. A count of zero or less makes Trouble skip the stock.
    stockCounts_.clear();
    for (const Recipe& stock : stock_) {
        const int item = stock.Goal().item;
        const int blocked =
            CountIf(now.counter[item], [&](const Spot& spot) { return spot.IsShown() && !stock.Uses(spot.state); });
        const int ordered = CountIf(now.orders, [&](const std::string& dish) {
            return recipes_.contains(dish) && recipes_.find(dish)->second.Goal().item == item;
        });
        stockCounts_.push_back(model_.Item(item).CurrentQuantity - blocked - ordered);
    }
}

float Cook::FoodTrouble(const Counter& counter) const {
    float trouble = 0;
    for (const std::vector<Spot>& spots : counter) {
        // Burnt food costs a flat 8. Other food costs up to 6 as it heats: 3 at a heat of 0.5.
        for (const Spot& spot : spots) trouble += IsBurnt(spot) ? kBurntTrouble : kAboutToBurnTrouble * spot.heat;
    }
    return trouble;
}

float Cook::Trouble(const Outcome& outcome) const {
    float trouble = FoodTrouble(outcome.counter) + (outcome.trashed ? kTrashTrouble : 0);
    // One copy serves all claims, so urgent orders choose first, later ones next and stock last.
    Counter unclaimed = outcome.counter;
    for (int rank = 0; rank < Count(outcome.orders); ++rank) {
        // A served order is left as an empty text, so the ones behind it keep their rank and
        // weight.
        if (outcome.orders[rank].empty()) continue;
        std::optional<int> left;
        for (auto [way, end] = recipes_.equal_range(outcome.orders[rank]); way != end && !left; ++way) {
            left = way->second.Claim(unclaimed);
        }
        // For the second order with 2 steps left this adds (3 + 2) / 1.3, about 3.8. An impossible
        // first order adds 18. The constant 3 makes serving pay off even when nothing else is left
        // to do.
        trouble += (kServingTrouble + left.value_or(kImpossibleTrouble)) / (1 + rank * kWeightLostPerRank);
    }
    for (int index = 0; index < Count(stock_); ++index) {
        for (int made = 0; made < stockCounts_[index]; ++made) {
            trouble += kStockWeight * stock_[index].Claim(unclaimed).value_or(kImpossibleTrouble);
        }
    }
    return trouble;
}

bool Cook::IsCooking(const Spot& spot) const {
    return spot.running && model_.State(spot.state).timer == FOOD_TIMER_TYPE::COOKING;
}

// Returns the first tap of the best sequence found, or no gesture if none beats doing nothing.
// With two taps it calls itself on each imagined outcome and keeps only the trouble of the second
// tap.
Cook::Choice Cook::Best(const Outcome& now, bool mayWaste, int taps) const {
    const float present = Trouble(now);
    Choice best{.trouble = present};
    for (const Gesture& gesture : model_.Gestures(now.counter)) {
        const Outcome next = model_.Imagine(now, gesture);
        if (next.counter == now.counter && next.orders == now.orders) continue;
        const bool wasteful = next.trashed && !IsBurnt(now.counter[gesture.item][gesture.position]);
        // Trashing is wasteful only if the tapped food isn't burnt. A double tap that trashes
        // nothing is tried only when looking two taps ahead.
        if ((next.trashed && !mayTrash_) || (wasteful && !mayWaste) || (gesture.twice && !next.trashed && taps == 1)) {
            continue;
        }
        float trouble = taps > 1 ? Best(next, mayWaste, taps - 1).trouble + kWorthATap : Trouble(next);
        // A gain below 0.01 isn't worth a tap, which also stops taps that only shuffle food about.
        if (trouble > present - kWorthATap) continue;
        const bool startsCooking = AnyOf(next.counter, [this](const std::vector<Spot>& spots) {
            return AnyOf(spots, [this](const Spot& spot) { return spot.fresh && IsCooking(spot); });
        });
        // The bonus is at most twice the real gain: a gain of 0.2 earns 0.4, and from 0.5 on it is
        // the full 1. A nearly useless start of cooking thus can't push aside a useful tap.
        if (startsCooking) trouble -= std::min(kCookingHeadStart, 2 * (present - trouble));
        if (trouble < best.trouble) best = {gesture, trouble};
    }
    return best;
}

std::optional<Gesture> Cook::Choose(const std::vector<std::string>& orders) {
    const Outcome now{model_.Observe(), orders};
    // Must come before Best, because Trouble reads a count for each entry of stock_.
    CountStock(now);
    if (const Choice choice = Best(now, false, 1); choice.gesture) return choice.gesture;
    if (const Choice choice = Best(now, true, 1); choice.gesture) return choice.gesture;

    // While something cooks, waiting will change the counter by itself, so the costlier search of
    // two taps isn't needed.
    const bool busy = AnyOf(now.counter, [this](const std::vector<Spot>& spots) {
        return AnyOf(spots, [this](const Spot& spot) { return IsCooking(spot); });
    });
    // Stuck: look for a tap that helps nothing but the one after it.
    return busy || orders.empty() ? std::nullopt : Best(now, true, 2).gesture;
}

}  // namespace drive
