#pragma once

#include "engine/engine.h"
#include "foundation/values/bool_extra.h"
#include "kitchen/definition/kitchen_types.h"
#include "level/play/mode_gameplay.h"
#include "level/tutorial/tutorial_event.h"

namespace Gameplay {

// One order of a tutorial.
struct OrderItems {
    std::vector<std::string> item;
    FIELDS(item);
};

// One step of a tutorial inside a level. It waits for its trigger, and then changes the level or shows a bubble.
struct TutorialStep {
    using BOOL_EXTRA = Vostrel::BOOL_EXTRA;

    // Where the delay before a call-out comes from: the step itself, or one of two fields of the level's row.
    NESTED_ENUM(DELAY_TYPE, NONE, TIME_INIT, DELAY_FIRST_CUST);

    // A forced animation speed. Only one of playTime and multi may be above 0.
    struct SpecificSpineTimeConfig {
        std::string itemName;
        std::string animName;
        float playTime = 0;
        float multi = 0;
        FIELDS(itemName, animName, playTime, multi);
    };

    // An animation for when any of the items is at the upgrade listed with it, or for always when none is listed.
    struct CreateSpineWithOtherItemUpgrade {
        std::string animName;
        std::vector<std::string> upgradeItemName;
        std::vector<int> upgradeIndex;
        FIELDS(animName, upgradeItemName, upgradeIndex);

        bool IsValid() const;
    };

    struct PlaySpineWithConditions {
        std::vector<CreateSpineWithOtherItemUpgrade> cases;
        FIELDS(cases);

        // Of the first valid case; empty when there is none.
        std::string CurrentAnimation() const;
    };

    // A kitchen item to have ready, with an entry for each part. `partsWithConditions` takes the place of `parts`.
    struct AlreadyItem {
        std::string itemName;
        std::vector<PlaySpine> parts;
        std::vector<PlaySpineWithConditions> partsWithConditions;
        std::vector<float> startSpinePercentByParts;
        FIELDS(itemName, parts, partsWithConditions, startSpinePercentByParts);

        int PartCount() const { return partsWithConditions.empty() ? Count(parts) : Count(partsWithConditions); }
        PlaySpine StateOf(int part) const;
    };

    TutorialEvent trigger{};
    int foodBubbleShowCount = 0;   // Which order bubble of the level to wait for, from 1.
    std::string onAfterServeName;  // Which dish to wait for; blank for any.

    // Every step sets these, so one that leaves them out clears them.
    bool startWithOneCustomer = false;
    int startWithOneCustomerNumber = 0;
    bool notCallNewCustomer = false;
    bool disableInteractions = false;
    bool foodNotBurnt = false;
    bool forceCusPosIndex = false;
    int forceCusPosIndexValue = 0;
    bool mustStartWithThisOrders = false;
    std::vector<OrderItems> overrideOrders;
    BOOL_EXTRA fastCustomersGoTime{};

    // TRUE holds the countdowns that start from now on, and FALSE lets the held ones run.
    BOOL_EXTRA pauseFoodBubbleAfterActive{};
    BOOL_EXTRA pauseClock{};
    BOOL_EXTRA pauseHappyHour{};
    BOOL_EXTRA pauseCombo{};

    bool callOutCustomers = false;
    float callOutCustomersDelay = -1;
    DELAY_TYPE callOutCustomersDelayType{};
    BOOL_EXTRA goOffAllServedCustomer{};
    BOOL_EXTRA angryFoodBar{};
    BOOL_EXTRA pauseGame{};
    BOOL_EXTRA openMenu{};
    BOOL_EXTRA openPause{};
    MODE_GAMEPLAY openWarningPopup{};

    bool completeAnimationItemPart = false;  // Of the part that raised the event.
    std::string playUnlockEffectItem;
    std::string resetSpineTimeItemName;
    std::vector<AlreadyItem> alreadyItems;
    std::vector<SpecificSpineTimeConfig> specificSpineTimeConfigs;

    std::string showBubbleID;
    bool fireCatchUp = false;
    float catchUpTime = 0;
    bool checkFinish = false;  // Stores the tutorial as done, but goes on.
    bool finishTutorial = false;

    FIELDS(trigger, foodBubbleShowCount, onAfterServeName, startWithOneCustomer, startWithOneCustomerNumber,
           notCallNewCustomer, disableInteractions, foodNotBurnt, forceCusPosIndex, forceCusPosIndexValue,
           mustStartWithThisOrders, overrideOrders, fastCustomersGoTime, pauseFoodBubbleAfterActive, pauseClock,
           pauseHappyHour, pauseCombo, callOutCustomers, callOutCustomersDelay, callOutCustomersDelayType,
           goOffAllServedCustomer, angryFoodBar, pauseGame, openMenu, openPause, openWarningPopup,
           completeAnimationItemPart, playUnlockEffectItem, resetSpineTimeItemName, alreadyItems,
           specificSpineTimeConfigs, showBubbleID, fireCatchUp, catchUpTime, checkFinish, finishTutorial);
};

}  // namespace Gameplay
