/*
 * Holds a copy of the kitchen's rules on which taps can be tried without touching the game. The
 * constructor lists the items, has a RuleReader read each one's rules, and then marks states that
 * come round again. Observe turns the live parts into a Counter; Gestures lists the taps possible
 * on it; Imagine runs a tap's handlers on a copy and returns the result. States are known by
 * number throughout, and each number is an index into states_.
 */
#include "drive/autoplay/kitchen_model.h"

#include "drive/autoplay/rule_reader.h"
#include "kitchen/restaurant/restaurant_controller.h"

namespace drive {

using enum USER_INTERACTION_TYPE;
using enum FOOD_TIMER_TYPE;

KitchenModel::KitchenModel(const Gameplay::RestaurantController& kitchen) {
    for (const auto& [name, item] : kitchen.Items()) items_.push_back(item);
    // Items and handler slots must all be in place before the first rule is read, since items are
    // looked up by index.
    handlers_.resize(items_.size());
    for (int item = 0; item < Count(items_); ++item) RuleReader(*this, item).Read();
    // Needs the rules of every item, as a round is followed from rule to rule.
    MarkReusableStates();
}

int KitchenModel::IndexOfItem(const std::string& name) const {
    return FindIndex(items_, [&](const Gameplay::HierachyItem* item) { return item->Name == name; });
}

int KitchenModel::StateId(int item, const std::string& name) {
    // The new id is the current size of states_, so the push below must follow at once to keep ids
    // and indices equal. Observe may add states that no rule mentions.
    const auto [entry, isNew] = stateIds_.try_emplace({item, name}, Count(states_));
    if (isNew) {
        const Gameplay::HierachyItem& source = Item(item);
        const bool timed = source.Container().showFoodTimerData.has_value();
        states_.push_back({item, name, timed ? source.GetFoodTimerTypeByAnimName(name, HIDING) : HIDING,
                           source.BurnsAfter(name), source.IsBurntAnim(name)});
    }
    return entry->second;
}

// Finds states that a tap starts and that lead back to where the tap began. If a tap turns A into
// B, and completion turns B into C and C into A, the round is B, C, A, and all three are marked.
// If the chain ends before A, none are.
void KitchenModel::MarkReusableStates() {
    const auto follower = [this](int state) {
        const Rule* flow = FindIf(rules_, [state](const Rule& rule) {
            return rule.trigger == Rule::Trigger::Complete && rule.self.state == state && rule.self.nextState != kNone;
        });
        return flow ? flow->self.nextState : kNone;
    };
    const auto markIfRound = [&](const Role& role) {
        std::vector<int> round;
        // Stopping at a state already seen ends the walk when the chain loops without reaching the
        // start.
        for (int state = role.nextState; state != kNone && !Contains(round, state); state = follower(state)) {
            round.push_back(state);
        }
        if (!Contains(round, role.state)) return;
        for (const int state : round) states_[state].reusable = true;
    };
    for (const Rule& rule : rules_) {
        // Rules that serve a dish are left out, so serving alone doesn't make a state reusable.
        if (rule.trigger != Rule::Trigger::Tap || !rule.dish.empty()) continue;
        markIfRound(rule.self);
        if (rule.other) markIfRound(*rule.other);
    }
}

Counter KitchenModel::Observe() {
    Counter counter(items_.size());
    for (int item = 0; item < Count(items_); ++item) {
        for (const Gameplay::HierachyItemPart* part : Item(item).Parts()) {
            // Added even for an inactive part, so that an index into the counter is also the
            // part's position. Such a spot stays empty.
            Spot& spot = counter[item].emplace_back();
            if (!part->IsActive()) continue;
            spot.state = StateId(item, part->State());
            const Shared<TrackEntry> track = part->IsSpine() ? part->Spine().CurrentTrack() : nullptr;
            if (!track) continue;
            spot.complete = track->IsComplete();
            spot.paused = part->SpineSkeletonTimeScale() == 0;
            // A looping animation keeps running even after its track reports complete.
            spot.running = !spot.paused && (track->loop || !spot.complete);
            // Heat goes from 0 to 1 and is filled in only for states that burn; Cook multiplies it
            // into its trouble.
            if (State(spot.state).burns) spot.heat = Clamp01(part->SpinePercent());
        }
    }
    return counter;
}

bool KitchenModel::TakesDoubleTaps(int item) const {
    return AnyOf(handlers_[item], [](const TapHandler& handler) { return handler.kind == DOUBLE_CLICK; });
}

std::vector<Gesture> KitchenModel::Gestures(const Counter& counter) const {
    std::vector<Gesture> gestures;
    for (int item = 0; item < Count(items_); ++item) {
        for (int position = 0; position < Count(counter[item]); ++position) {
            // An item without handlers or an empty place can't react, so it isn't offered as a
            // gesture.
            if (handlers_[item].empty() || !counter[item][position].IsShown()) continue;
            gestures.push_back({item, position, false});
            if (TakesDoubleTaps(item)) gestures.push_back({item, position, true});
        }
    }
    return gestures;
}

bool KitchenModel::Matches(const Role& role, const Spot& spot) const {
    // A role without a state accepts any state of its item; otherwise the state must be exactly
    // the one named.
    if (!spot.IsShown() || (role.state == kNone ? State(spot.state).item != role.item : spot.state != role.state)) {
        return false;
    }
    // A negative pausing accepts both, 0 asks for a paused spot and a positive value for one that
    // isn't paused.
    if ((role.complete && !spot.complete) || (role.pausing >= 0 && spot.paused != (role.pausing == 0))) return false;
    // A paused or complete spot counts as having no timer showing, whatever its state's timer is.
    // FOOD_TIMER_TYPE_COUNT in a role accepts every timer.
    const FOOD_TIMER_TYPE timer = spot.paused || spot.complete ? HIDING : State(spot.state).timer;
    return role.timer == FOOD_TIMER_TYPE_COUNT || role.timer == timer ||
           (role.timer == COOKING_OR_BOOST_TIME && timer == COOKING);
}

// The fresh mark tells Cook which spots an imagined tap has started, for its head start on
// cooking.
Spot KitchenModel::Started(int state) const {
    return {.state = state, .running = Item(State(state).item).IsSpine(), .fresh = true};
}

Spot KitchenModel::Changed(const Role& role, Spot spot) const {
    if (role.change == Role::Change::Hide) return {};
    if (role.nextState != kNone) spot = Started(role.nextState);
    // Comes after the change of state, which would otherwise set the spot running again.
    if (role.change == Role::Change::Pause) {
        spot.paused = true;
        spot.running = false;
    }
    return spot;
}

// Works on its own copy of the outcome. A double tap runs the press handlers twice and then only
// the double click, not the single click as well.
Outcome KitchenModel::Imagine(Outcome outcome, const Gesture& gesture) const {
    RunHandlers(outcome, gesture, POINTER_DOWN);
    if (gesture.twice) RunHandlers(outcome, gesture, POINTER_DOWN);
    RunHandlers(outcome, gesture, gesture.twice ? DOUBLE_CLICK : CLICK);
    return outcome;
}

void KitchenModel::RunHandlers(Outcome& outcome, const Gesture& gesture, USER_INTERACTION_TYPE kind) const {
    for (const TapHandler& handler : handlers_[gesture.item]) {
        if (handler.kind != kind) continue;
        for (const RuleGroup& group : handler.groups) {
            // The first group that applies ends this handler. Other handlers of the same kind
            // still run, on the counter as already changed.
            if (RunGroup(outcome, gesture, group)) break;
        }
    }
}

bool KitchenModel::RunGroup(Outcome& outcome, const Gesture& gesture, const RuleGroup& group) const {
    std::vector<Spot*> others;
    // The first rule speaks for the whole group, so all rules of a group must name the same other
    // item, or none.
    if (const std::optional<Role>& other = group.rules.front().other) {
        std::vector<Spot>& spots = outcome.counter[other->item];
        if (!group.reach.empty()) {
            for (const int position : group.reach[gesture.position]) others.push_back(&spots.at(position));
        }
        // With no reach for this position, every spot of the other item is a candidate.
        if (others.empty()) {
            for (Spot& spot : spots) others.push_back(&spot);
        }
    } else {
        // A single null lets the loop below run once for rules that involve only the tapped item.
        others.push_back(nullptr);
    }

    // Spots are overwritten in place and none are added or removed during a group, so this
    // reference and the pointers above stay valid.
    Spot& self = outcome.counter[gesture.item][gesture.position];
    const Rule* applied = nullptr;
    // Spots are the outer loop: an earlier spot with a later rule wins over a later spot with an
    // earlier rule. With runAll, every pair that matches is applied.
    for (Spot* other : others) {
        for (const Rule& rule : group.rules) {
            if ((!applied || group.runAll) && TryRule(outcome, rule, self, other)) applied = &rule;
        }
    }
    // The tapped spot changes last, so that each rule is matched against its state before the tap.
    // With runAll, the last rule applied decides the change.
    if (applied) self = Changed(applied->self, self);
    return applied != nullptr;
}

bool KitchenModel::TryRule(Outcome& outcome, const Rule& rule, const Spot& self, Spot* other) const {
    if (!Matches(rule.self, self) || (other && !Matches(*rule.other, *other))) return false;
    if (!rule.dish.empty()) {
        // Takes the earliest order for the dish. It is emptied rather than erased, so the other
        // orders keep their places.
        const int order = IndexOf(outcome.orders, rule.dish);
        if (order < 0) return false;
        outcome.orders[order].clear();
    }
    if (rule.createdState != kNone) {
        const int item = State(rule.createdState).item;
        const std::vector<int> free = FreePositions(outcome.counter, item);
        // A rule that needs no room still applies when nothing fits. With a quantity of 3 and 2
        // free places, 2 are made.
        if (free.empty() && rule.needsRoom) return false;
        for (int i = 0; i < std::min(rule.quantity, Count(free)); ++i) {
            outcome.counter[item][free[i]] = Started(rule.createdState);
        }
    }
    if (other) *other = Changed(*rule.other, *other);
    outcome.trashed |= rule.trash;
    return true;
}

// Returns free positions in rising order, no more than the item may still hold. With 5 positions,
// a quantity of 3 and 2 shown, only the first free one is returned. If the item is full, the
// result is empty.
std::vector<int> KitchenModel::FreePositions(const Counter& counter, int item) const {
    const std::optional<SamePositionData>& shared = Item(item).Container().samePositionData;
    // An item that shares its places also loses those at or beyond its quantity, and those where a
    // listed spot of another item is shown.
    const auto isTakenByOthers = [&](int position) {
        return shared && (position >= Item(item).CurrentQuantity || AnyOf(shared->infos, [&](const auto& info) {
                              return info.index == position && AnyOf(info.withs, [&](const SamePositionWith& with) {
                                         return counter.at(IndexOfItem(with.itemName)).at(with.index).IsShown();
                                     });
                          }));
    };
    const int room =
        Item(item).CurrentQuantity - CountIf(counter[item], [](const Spot& spot) { return spot.IsShown(); });
    std::vector<int> free;
    for (int position = 0; position < Count(counter[item]) && Count(free) < room; ++position) {
        if (!counter[item][position].IsShown() && !isTakenByOthers(position)) free.push_back(position);
    }
    return free;
}

}  // namespace drive
