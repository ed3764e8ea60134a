/*
 * Finds the cheapest way, in taps and waits, to bring about a goal on the counter. The constructor
 * walks the rules backwards from the goal until no further rule helps. `Claim` then works
 * forwards: it takes the counter's spots as free steps, lets `Extend` combine them through those
 * rules until nothing new or cheaper appears, and clears what the chosen way consumes.
 */
#include "drive/autoplay/recipe.h"

namespace drive {
namespace {

using enum Rule::Trigger;

// A role that accepts any state loses nothing by a mere change of state, so only hiding uses it
// up.
bool UsesUp(const Role& role) {
    return role.change == Role::Change::Hide || (role.change != Role::Change::Keep && role.state != kNone);
}

}  // namespace

Recipe::Recipe(const KitchenModel& model, const Role& goal) : model_(model), goal_(goal) {
    Need(goal);
    for (bool grew = true; grew;) {
        grew = false;
        for (const Rule& rule : model.Rules()) {
            // Serving and trashing yield nothing to build on. `Contains` lets each rule in once,
            // which ends the loop.
            if (rule.trash || !rule.dish.empty() || !Helps(rule) || Contains(rules_, &rule)) continue;
            // A rule that feeds an earlier find goes in front of it, so one pass in `Claim` can
            // often run a whole chain.
            rules_.insert(rules_.begin(), &rule);
            Need(rule.self);
            if (rule.other) Need(*rule.other);
            grew = true;
        }
    }
}

void Recipe::Need(const Role& role) {
    role.state == kNone ? items_.insert(role.item) : states_.insert(role.state);
}

bool Recipe::Uses(int state) const {
    return state != kNone && (states_.contains(state) || items_.contains(model_.State(state).item));
}

bool Recipe::Helps(const Rule& rule) const {
    return Uses(rule.createdState) || states_.contains(rule.self.nextState) ||
           (rule.other && states_.contains(rule.other->nextState));
}

std::optional<int> Recipe::Claim(Counter& counter) const {
    std::vector<Step> steps;
    for (std::vector<Spot>& spots : counter) {
        for (Spot& spot : spots) {
            // Of equal spots only the first becomes a step; a later claim finds the second once
            // the first is cleared.
            if (Uses(spot.state)) Offer(steps, {.spot = spot, .origin = &spot});
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const Rule* rule : rules_) grew |= Extend(steps, *rule);
    }
    const int best = Cheapest(steps, goal_, Tap);
    if (best == kNone) return std::nullopt;
    UseUp(steps, best, true);
    return steps[best].cost;
}

// Keeps a step unless as cheap a way to the same thing is known, and with it the end of its animation.
bool Recipe::Offer(std::vector<Step>& steps, Step step) const {
    if (!Uses(step.spot.state)) return false;
    if (AnyOf(steps, [&](const Step& known) { return known.spot == step.spot && known.cost <= step.cost; }))
        return false;
    steps.push_back(step);
    if (step.spot.running) {
        // Waiting for an end costs as much as a tap: an animation started at cost 1 has its end at
        // cost 2.
        const Spot ended{.state = step.spot.state, .complete = true, .fresh = true};
        Offer(steps, {.spot = ended, .cost = step.cost + 1, .from = Count(steps) - 1});
    }
    return true;
}

bool Recipe::Extend(std::vector<Step>& steps, const Rule& rule) const {
    const int from = Cheapest(steps, rule.self, rule.trigger);
    const int with = from != kNone && rule.other ? Cheapest(steps, *rule.other, Tap) : kNone;
    if (from == kNone || (rule.other && with == kNone)) return false;

    const int taps = rule.trigger == Tap ? 1 : rule.trigger == DoubleTap ? 2 : 0;
    // A double tap on a step of cost 1 with another of cost 2 comes to 5; reactions add nothing.
    const int cost = taps + steps[from].cost + (rule.other ? steps[with].cost : 0);
    const auto offer = [&](const Spot& spot) {
        return Offer(steps, {spot, cost, nullptr, from, with, UsesUp(rule.self), rule.other && UsesUp(*rule.other)});
    };
    bool grew = rule.createdState != kNone && offer(model_.Started(rule.createdState));
    grew |= offer(model_.Changed(rule.self, steps[from].spot));
    if (rule.other) grew |= offer(model_.Changed(*rule.other, steps[with].spot));
    return grew;
}

int Recipe::Cheapest(const std::vector<Step>& steps, const Role& role, Rule::Trigger trigger) const {
    const bool reacts = trigger == Start || trigger == Complete;
    int best = kNone;
    for (int index = 0; index < Count(steps); ++index) {
        const Step& step = steps[index];
        if (reacts && (!step.spot.fresh || step.spot.complete != (trigger == Complete))) continue;
        if ((best == kNone || step.cost < steps[best].cost) && model_.Matches(role, step.spot)) best = index;
    }
    return best;
}

void Recipe::UseUp(const std::vector<Step>& steps, int index, bool usedUp) const {
    if (index == kNone) return;
    const Step& step = steps[index];
    // Cleared only if each link from here to the goal uses up its input, so a thing that is merely
    // needed on the way stays for the next order.
    if (step.origin && usedUp && !model_.State(step.spot.state).reusable) *step.origin = {};
    UseUp(steps, step.from, usedUp && step.usesUpFrom);
    UseUp(steps, step.with, usedUp && step.usesUpWith);
}

}  // namespace drive
