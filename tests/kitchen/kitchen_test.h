#pragma once

#include "harness/game_test.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_manager.h"

/// A level of a shipped restaurant, loaded as the game loads it.
class KitchenTest : public GameTest {
protected:
    /// The default has no tutorial, no clock and nothing forbidden.
    static void Enter(int restaurant = 1, int level = 1, int tier = 2) {
        RunScript(Format("level {} {} {}", restaurant, level, tier));
        RunFor(1);
    }

    static Gameplay::RestaurantController& Kitchen() { return *Gameplay::RestaurantController::Instance(); }
    static Gameplay::HierachyItem& Item(const std::string& name) { return Kitchen().GetHierachyItem(name); }
    static Gameplay::HierachyItemPart& Part(const std::string& name, int index = 0) {
        return *Item(name).GetPart(index);
    }
    static void Touch(const std::string& name, int index = 0) { Tap(*Part(name, index).TouchArea()); }

    /// What each position shows, with "-" for a hidden one: "cooking cooked - -".
    static std::string States(const std::string& name) {
        std::vector<std::string> states;
        for (const Gameplay::HierachyItemPart* part : Item(name).Parts()) {
            states.push_back(part->IsActive() ? part->State() : "-");
        }
        return Strings::Join(states, " ");
    }
};
