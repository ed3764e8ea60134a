#pragma once

#include "drive/autoplay/recipe.h"

namespace drive {

/// Chooses the next tap: it imagines each one, and takes the one that leaves the least to do.
class Cook {
public:
    Cook(KitchenModel& model, bool mayTrash);

    /// `orders` are the dishes wanted, those of the least patient customer first. Nothing means that it is best to
    /// wait.
    std::optional<Gesture> Choose(const std::vector<std::string>& orders);

private:
    struct Choice {
        std::optional<Gesture> gesture;
        float trouble = 0;
    };

    void PlanStock();
    void CountStock(const Outcome& now);
    float Trouble(const Outcome& outcome) const;
    float FoodTrouble(const Counter& counter) const;
    bool IsCooking(const Spot& spot) const;
    bool IsBurnt(const Spot& spot) const { return spot.IsShown() && model_.State(spot.state).burnt; }
    Choice Best(const Outcome& now, bool mayWaste, int taps) const;

    KitchenModel& model_;
    bool mayTrash_;
    /// By dish, one for each rule that serves it.
    std::multimap<std::string, Recipe> recipes_;
    /// What is worth making before anyone asks, and how many of each for now.
    std::vector<Recipe> stock_;
    std::vector<int> stockCounts_;
};

}  // namespace drive
