#pragma once

#include "foundation/values/value_records.h"
#include "kitchen/definition/kitchen_types.h"

// What taps do to a kitchen item. In a rule, a negative number or an empty name sets no condition, and the "owner" is
// the position that was tapped.

struct SpineStateByInteractionInfo {
    USER_INTERACTION_TYPE type = USER_INTERACTION_TYPE::POINTER_DOWN;
    SpineState thisItemState;
    int thisItemUpgradeIndex = -1;
    int thisItemAnimationPausing = -1;  // 0 paused, 1 running.
    std::string targetItemName;         // Empty for the tapped position itself.
    FOOD_TIMER_TYPE whenFoodTimerInState = FOOD_TIMER_TYPE::FOOD_TIMER_TYPE_COUNT;
    std::string targetAnim_From;
    int targetAnimationPausing = -1;
    int extraItemUpgradeIndex = -1;  // Must match exactly when there is an extra item.
    std::string targetAniName_To;
    bool isLoop = false;
    bool hideOwnerTimerBefore = false;
    bool hideOwnerWhenChangeStateBefore = false;
    int pauseAndSetOwnerPoseAtPercentBefore = -1;
    PlaySpine ownerPlayAnimationBefore;
    bool hideOwnerTimerAfter = false;
    bool hideWhenChangeState = false;
    int pauseAndSetOwnerPoseAtPercentAfter = -1;
    PlaySpine ownerPlayAnimationAfter;
    FIELDS(type, thisItemState, thisItemUpgradeIndex, thisItemAnimationPausing, targetItemName, whenFoodTimerInState,
           targetAnim_From, targetAnimationPausing, extraItemUpgradeIndex, targetAniName_To, isLoop,
           hideOwnerTimerBefore, hideOwnerWhenChangeStateBefore, pauseAndSetOwnerPoseAtPercentBefore,
           ownerPlayAnimationBefore, hideOwnerTimerAfter, hideWhenChangeState, pauseAndSetOwnerPoseAtPercentAfter,
           ownerPlayAnimationAfter);

    std::string ToString() const;
};

struct InteractToChangeStateData {
    // Applies every matching rule to every target position, instead of stopping at the first.
    bool runAllParts = false;
    std::vector<SpineStateByInteractionInfo> interactions;
    std::string extraItemName;
    FIELDS(runAllParts, interactions, extraItemName);
};

// The change-state rules of one tap kind, by target item.
using ChangeStateGroups = OrderedMap<std::string, std::vector<SpineStateByInteractionInfo>>;

struct CreateItemByInteractionInfo {
    USER_INTERACTION_TYPE type = USER_INTERACTION_TYPE::POINTER_DOWN;
    std::string ownerAnimationName;
    bool ownerAnimationCompleted = false;
    int ownerAnimationPausing = -1;
    FOOD_TIMER_TYPE whenFoodTimerInState = FOOD_TIMER_TYPE::FOOD_TIMER_TYPE_COUNT;
    int ownerUpgradeIndex = -1;
    bool baseOnOtherItem = false;
    std::string baseOnItemName;
    int baseOnUpgradeIndex = -1;
    std::string itemName;
    int quantity = 1;
    PlaySpine playAnimation;
    bool preChecking = false;  // Acts only while the item has a free position.
    bool hideTimerBeforeCreating = false;
    bool hideOwnerBeforeCreating = false;
    int pauseAndSetOwnerPoseAtPercentBeforeCreating = -1;
    PlaySpine playAnimationBeforeCreating;
    bool hideTimer = false;
    bool hideOwnerAfterCreating = false;
    int pauseAndSetOwnerPoseAtPercentAfterCreating = -1;
    PlaySpine playAnimationAfterCreating;
    FIELDS(type, ownerAnimationName, ownerAnimationCompleted, ownerAnimationPausing, whenFoodTimerInState,
           ownerUpgradeIndex, baseOnOtherItem, baseOnItemName, baseOnUpgradeIndex, itemName, quantity, playAnimation,
           preChecking, hideTimerBeforeCreating, hideOwnerBeforeCreating, pauseAndSetOwnerPoseAtPercentBeforeCreating,
           playAnimationBeforeCreating, hideTimer, hideOwnerAfterCreating, pauseAndSetOwnerPoseAtPercentAfterCreating,
           playAnimationAfterCreating);
};

struct SeparateParts {
    std::vector<Vostrel::IntArray> partListBySiblingIndexs;
    FIELDS(partListBySiblingIndexs);
};

struct InteractToCreateOtherItemData {
    // When set, the rules are tried on this item's positions instead of the tapped one.
    std::string clickTargetItem;
    std::vector<SeparateParts> partListByUpgrades;
    std::vector<CreateItemByInteractionInfo> interactions;
    FIELDS(clickTargetItem, partListByUpgrades, interactions);

    // The target positions that a tap on `position` tries; null when none are listed.
    const Vostrel::IntArray* GetRunPart(int upgradeIndex, int position) const;
};

struct HideByInteractionInfo {
    USER_INTERACTION_TYPE type = USER_INTERACTION_TYPE::CLICK;
    SpineState animation;
    bool isTrash = false;
    FIELDS(type, animation, isTrash);
};

struct InteractToHideData {
    std::vector<HideByInteractionInfo> interactions;
    FIELDS(interactions);
};

struct InteractToServeInfo {
    USER_INTERACTION_TYPE type = USER_INTERACTION_TYPE::CLICK;
    std::string ownerName;  // The item that holds the dish; empty for the tapped position.
    SpineState ownerAnimation;
    bool hideOwnerWhenServe = true;
    PlaySpine ownerPlayAnimationWhenServe;
    std::string serveItemName;
    FIELDS(type, ownerName, ownerAnimation, hideOwnerWhenServe, ownerPlayAnimationWhenServe, serveItemName);
};

struct InteractToServeData {
    bool triggerOnPointerDownAfterServeSuccessWhenUsingAutoServeBoost = false;
    std::vector<InteractToServeInfo> interactions;
    FIELDS(triggerOnPointerDownAfterServeSuccessWhenUsingAutoServeBoost, interactions);
};
