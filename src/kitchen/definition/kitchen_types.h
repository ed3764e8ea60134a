#pragma once

#include "engine/engine.h"

ENUM(USER_INTERACTION_TYPE, NONE_INTERACTION, CLICK, DOUBLE_CLICK, POINTER_DOWN, DRAG_DROP,
     USER_INTERACTION_TYPE_COUNT);
// As a rule's condition, FOOD_TIMER_TYPE_COUNT accepts a timer in any state.
ENUM(FOOD_TIMER_TYPE, COOKING, COOKED, BOOST_TIME, HIDING, COOKING_OR_BOOST_TIME, FOOD_TIMER_TYPE_COUNT);
ENUM(ANIMATION_MEANING_TYPE, IS_BURNT, IS_TRASH, IS_MULTI_SPEED_WHEN_FLASH_FRY, ANIMATION_MEANING_TYPE_COUNT);
ENUM(IMAGE_MEANING_TYPE, IS_DOUBLE_COIN_ICON, IS_NO_BURNT_ICON, IMAGE_MEANING_TYPE_COUNT);
// What a heat gauge is doing.
ENUM(TimerState, None, Idle, Upping, Downing);

// An animation to play; without a name, none.
struct PlaySpine {
    std::string name;
    bool loop = false;
    FIELDS(name, loop);
};

// A condition on a part's animation; without a name it always holds.
struct SpineState {
    std::string name;
    bool isComplete = false;
    FIELDS(name, isComplete);

    std::string ToString() const;
};

// Which position of another item answers to each position of this one.
struct ItemChains {
    bool isUseChain = false;
    bool isSame = true;
    std::vector<int> chains;
    FIELDS(isUseChain, isSame, chains);

    // -1 when the positions are not chained.
    int TargetIndex(int index) const;
};
