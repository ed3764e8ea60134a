#pragma once

#include "kitchen/definition/kitchen_types.h"

namespace Gameplay {
class HierachyItem;
class RestaurantController;
}  // namespace Gameplay

namespace drive {

/// Stands for no item, state or position, and in a condition for any.
constexpr int kNone = -1;

/// One animation, or one set of pieces, of one item.
struct ItemState {
    int item = kNone;
    std::string name;
    FOOD_TIMER_TYPE timer = FOOD_TIMER_TYPE::HIDING;
    bool burns = false;
    bool burnt = false;
    /// The item comes back to it by itself after use, so any number of orders can count on it.
    bool reusable = false;
};

/// What one position of an item holds.
struct Spot {
    /// `kNone` while the position is hidden.
    int state = kNone;
    bool complete = false;
    bool paused = false;
    /// Its animation has an end still to come.
    bool running = false;
    /// It has only just started or completed, so the rules that react to that have yet to run.
    bool fresh = false;
    /// How much of its time before burning is used up.
    float heat = 0;

    bool IsShown() const { return state != kNone; }
    bool operator==(const Spot&) const = default;
};

/// By item, then position.
using Counter = std::vector<std::vector<Spot>>;

/// What a rule asks of one position, and what it then does to it.
struct Role {
    enum class Change { Keep, Hide, Play, Pause };

    int item = kNone;
    int state = kNone;
    bool complete = false;
    int pausing = -1;
    FOOD_TIMER_TYPE timer = FOOD_TIMER_TYPE::FOOD_TIMER_TYPE_COUNT;
    Change change = Change::Keep;
    int nextState = kNone;
};

/// Any of the kitchen's rules in one form, with the conditions on upgrade levels already settled.
struct Rule {
    enum class Trigger { Tap, DoubleTap, Start, Complete };

    Trigger trigger = Trigger::Tap;
    /// The position that is tapped or whose animation sets the rule off, and one of another item that takes part.
    Role self;
    std::optional<Role> other;
    int createdState = kNone;
    int quantity = 0;
    bool needsRoom = false;
    std::string dish;
    bool trash = false;
};

/// Rules that are tried together on each position of their other item in turn.
struct RuleGroup {
    std::vector<Rule> rules;
    bool runAll = false;
    /// By tapped position, the other item's positions to try; all of them where it is empty.
    std::vector<std::vector<int>> reach;
};

/// One component's answer to one kind of tap: the first group that applies.
struct TapHandler {
    USER_INTERACTION_TYPE kind{};
    std::vector<RuleGroup> groups;
};

struct Gesture {
    int item = kNone;
    int position = kNone;
    bool twice = false;
};

/// The kitchen after a gesture that has only been imagined.
struct Outcome {
    Counter counter;
    /// The dishes still wanted; one that was served is blank.
    std::vector<std::string> orders;
    bool trashed = false;
};

/// What the rules of a kitchen allow in the running level, and what a tap would do.
class KitchenModel {
public:
    explicit KitchenModel(const Gameplay::RestaurantController& kitchen);

    Gameplay::HierachyItem& Item(int index) const { return *items_.at(index); }
    const ItemState& State(int id) const { return states_[id]; }
    /// All but those by which food burns.
    const std::vector<Rule>& Rules() const { return rules_; }

    Counter Observe();
    std::vector<Gesture> Gestures(const Counter& counter) const;
    bool TakesDoubleTaps(int item) const;
    Outcome Imagine(Outcome before, const Gesture& gesture) const;

    bool Matches(const Role& role, const Spot& spot) const;
    Spot Changed(const Role& role, Spot spot) const;
    Spot Started(int state) const;

private:
    friend class RuleReader;

    int StateId(int item, const std::string& name);
    void MarkReusableStates();
    void RunHandlers(Outcome& outcome, const Gesture& gesture, USER_INTERACTION_TYPE kind) const;
    bool RunGroup(Outcome& outcome, const Gesture& gesture, const RuleGroup& group) const;
    bool TryRule(Outcome& outcome, const Rule& rule, const Spot& self, Spot* other) const;
    std::vector<int> FreePositions(const Counter& counter, int item) const;
    int IndexOfItem(const std::string& name) const;

    std::vector<Shared<Gameplay::HierachyItem>> items_;
    std::vector<ItemState> states_;
    std::map<std::pair<int, std::string>, int> stateIds_;
    /// By item, in the order of its components.
    std::vector<std::vector<TapHandler>> handlers_;
    std::vector<Rule> rules_;
};

}  // namespace drive
