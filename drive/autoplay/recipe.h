#pragma once

#include <set>

#include "drive/autoplay/kitchen_model.h"

namespace drive {

/// Every way of getting one thing onto the counter, found by following the rules backwards from it.
class Recipe {
public:
    Recipe(const KitchenModel& model, const Role& goal);

    const Role& Goal() const { return goal_; }
    /// Whether something in that state can become the goal, or help to make it.
    bool Uses(int state) const;
    /// The taps and waits of the shortest way, or nothing when there is none. What that way uses up is taken off the
    /// counter, so that the next order must look elsewhere. Lack of room is ignored.
    std::optional<int> Claim(Counter& counter) const;

private:
    /// Something that is on the counter, or could be made from one or two earlier steps.
    struct Step {
        Spot spot;
        int cost = 0;
        Spot* origin = nullptr;
        int from = kNone;
        int with = kNone;
        bool usesUpFrom = true;
        bool usesUpWith = true;
    };

    bool Helps(const Rule& rule) const;
    void Need(const Role& role);
    bool Offer(std::vector<Step>& steps, Step step) const;
    bool Extend(std::vector<Step>& steps, const Rule& rule) const;
    int Cheapest(const std::vector<Step>& steps, const Role& role, Rule::Trigger trigger) const;
    void UseUp(const std::vector<Step>& steps, int index, bool usedUp) const;

    const KitchenModel& model_;
    Role goal_;
    /// From the raw ingredients to the goal.
    std::vector<const Rule*> rules_;
    std::set<int> states_;
    /// Those that help in whatever state they are.
    std::set<int> items_;
};

}  // namespace drive
