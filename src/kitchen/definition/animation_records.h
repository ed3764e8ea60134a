#pragma once

#include "foundation/values/value_records.h"
#include "kitchen/definition/kitchen_types.h"
#include "ui/audio/type_audio.h"

// What a kitchen item's animations mean, and what their starts and ends set off.

struct CreateItemWhenChangeSpineStateInfo {
    std::string ownerAnimationName;
    bool createWhenComplete = true;  // Otherwise when it starts.
    std::string createItemName;
    int quantity = 1;
    bool baseOnUpgrade = false;
    std::string baseOnUpgradeOfItemName;
    int baseOnUpgradeIndex = 0;
    FIELDS(ownerAnimationName, createWhenComplete, createItemName, quantity, baseOnUpgrade, baseOnUpgradeOfItemName,
           baseOnUpgradeIndex);
};

struct CreateOtherItemWhenChangeStateData {
    std::vector<CreateItemWhenChangeSpineStateInfo> states;
    FIELDS(states);
};

struct SpineStateByUpgradeLevelInfo {
    int upgradeLevelIndex = 0;
    std::string animationName;
    bool isLoop = true;
    int otherItemUpgradeIndex = 0;
    FIELDS(upgradeLevelIndex, animationName, isLoop, otherItemUpgradeIndex);
};

// The animation that a position appears in, by upgrade level.
struct CreationSpineStateData {
    std::string upgradeIndexFromItemName;
    bool baseOnOtherItemUpgradeLevel = false;
    std::string baseOnOtherItem;
    std::vector<SpineStateByUpgradeLevelInfo> creationStates;
    bool notClearTrack = false;
    FIELDS(upgradeIndexFromItemName, baseOnOtherItemUpgradeLevel, baseOnOtherItem, creationStates, notClearTrack);
};

struct StateFlowInfo {
    std::string fromAnimation;
    std::string toAnimation;
    bool isLoop = true;
    FIELDS(fromAnimation, toAnimation, isLoop);
};

struct StateFlowData {
    std::vector<StateFlowInfo> flows;
    FIELDS(flows);
};

struct ShowFoodTimerInfo {
    std::string animName;
    FOOD_TIMER_TYPE type{};
    bool offWhenCompleted = false;
    TypeAudio playSoundCooking = TypeAudio::None;
    std::string cookingSoundName;
    bool playSoundCookDone = false;
    FIELDS(animName, type, offWhenCompleted, playSoundCooking, cookingSoundName, playSoundCookDone);
};

struct ShowFoodTimerData {
    std::string playTimeByItem;  // Whose cook and burn times count; empty for this item's.
    std::vector<ShowFoodTimerInfo> configs;
    FIELDS(playTimeByItem, configs);
};

struct ChangeStateToChangeStateInfo {
    SpineState thisAnimation;
    ItemChains chains;
    std::string targetName;  // Empty for the position itself.
    SpineState targetAnimationFrom;
    std::string targetAnimationTo;
    bool isLoop = false;
    FIELDS(thisAnimation, chains, targetName, targetAnimationFrom, targetAnimationTo, isLoop);
};

struct ChangeStateToChangeStateData {
    bool runAllTargetParts = false;
    std::vector<ChangeStateToChangeStateInfo> flows;
    FIELDS(runAllTargetParts, flows);
};

struct AnimationMeaningInfo {
    std::string animation;
    ANIMATION_MEANING_TYPE type{};
    FIELDS(animation, type);
};

struct AnimationMeaningData {
    std::vector<AnimationMeaningInfo> meanings;
    FIELDS(meanings);
};

struct SmokeItemInfo {
    std::string animName;
    FOOD_TIMER_TYPE type{};  // FOOD_TIMER_TYPE_COUNT is the smoke of burnt food.
    FIELDS(animName, type);
};

struct SmokeItemData {
    std::string smokeItemName;  // The cooker that smokes; it must be built first.
    std::vector<SmokeItemInfo> smokeItemNameAnimDefines;
    FIELDS(smokeItemName, smokeItemNameAnimDefines);

    // Throws when there is none for that type.
    const std::string& GetAnim(FOOD_TIMER_TYPE type) const;
};

struct HeatTimerInfo {
    std::string animName;
    TimerState type{};
    FIELDS(animName, type);
};

struct HeatTimerConfigData {
    std::vector<HeatTimerInfo> configs;
    FIELDS(configs);

    TimerState GetStateOfAnim(const std::string& animation) const;
};

namespace Gameplay {

// The seconds after which animations count as complete.
struct SpineCompleteData {
    std::vector<Vostrel::StringFloat> times;
    FIELDS(times);
};

struct PlayAnimationSound {
    std::string animName;
    std::string soundName;
    float delay = 0;
    FIELDS(animName, soundName, delay);
};

struct SoundMasterData {
    std::string soundName;  // Of a tap.
    std::vector<PlayAnimationSound> animationSounds;
    FIELDS(soundName, animationSounds);
};

}  // namespace Gameplay
