/*
 * Works out how long an item's food takes to cook and to burn, and sets the speeds of its spine
 * animations. UpdateCookTime fills cookingTime and cookedTime from the upgrade data, and the timer
 * methods turn these into the lengths of food timers. The other methods build tables of animation
 * speeds and hand them to the parts, starting from timescaleDurationsFromConfig, which is made
 * once and then recomputed in place. The flag usingSpineTimeSpecific links the two halves: while
 * it is set, timers take their length from the first part's table.
 */
#include "kitchen/item/hierachy_item.h"

#include "data/config/upgrade_data.h"
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

using enum FOOD_TIMER_TYPE;

// Times are divided by this and animation speeds multiplied by it. With an override of 2, a
// cooking time of 10 becomes 5 and a speed of 1.5 becomes 3. Without an override it is 1 and
// changes nothing.
float CheatSpeed() {
    return DeveloperSeam::OverrideOr(CHEAT_TAG::MULTI_SPINE_TIME, 1.f);
}

bool IsFlashFrying() {
    return GameplayManager::Instance()->IsUsingBoost_FlashFry;
}

// FlashFry either multiplies the speed or, with a multiplier below 1, gives everything one fixed time.
int FlashFryMultiplier() {
    return ConfigsManager::Instance()->Main()._FlashFryCookingMultiValue;
}

// Asked for only when the multiplier is below 1, so a time of zero or less leaves FlashFry with
// nothing to apply, and that throws.
float FlashFryFixedTime() {
    const float seconds = ConfigsManager::Instance()->Main()._FlashFryCookingTimeValue;
    if (seconds <= 0) throw Error("FlashFry has neither a multiplier nor a cooking time");
    return seconds;
}

}  // namespace

// Returns false, with both times untouched, for an item without food timer data. A missing upgrade
// row throws, because the timers would have no length to run on.
bool HierachyItem::UpdateCookTime() {
    if (!container_s->showFoodTimerData) return false;
    const std::string& source = container_s->showFoodTimerData->playTimeByItem;
    // An item may borrow the times of another one: playTimeByItem names it, and when that is empty
    // the item's own name is used.
    const std::string upgrade = ConfigsManager::Instance()->GetUpgradeNameFromItemName(source.empty() ? Name : source);
    const int index = RestaurantUpgradeManager::GetUpgradeIndex(upgrade);
    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    const UpgradeData* row = rows ? ZanforUtilities::GetUpgradeData(*rows, upgrade, index) : nullptr;
    if (!row) {
        throw Error(Format("{}: Can not UpdateCookTime(). Upgrade data (Map) is null at: {}. Upgrade index: {}", Name,
                           upgrade, index));
    }
    cookingTime = row->cookTime;
    // Endless levels take only the burn time from their own row; the cooking time still comes from
    // the upgrade. When no endless row is current, cookedTime keeps its earlier value.
    if (!GameplayManager::IsEndless) {
        cookedTime = row->burnTime;
    } else if (const auto* endless = GameplayDataManager::Instance()->CurrentGameplayDataRowEndless()) {
        cookedTime = endless->TimeBurn;
    }
    return true;
}

float HierachyItem::FlashFryCookingTime() const {
    // With a cooking time of 8 and a multiplier of 2 this gives 4. With a multiplier of 0 the
    // cooking time is ignored and the fixed time is returned.
    return FlashFryMultiplier() >= 1 ? cookingTime / FlashFryMultiplier() : FlashFryFixedTime();
}

// `type` is both input and output: under FlashFry, COOKING comes back as BOOST_TIME, and the
// caller must show the timer with the changed type. A type other than COOKING gets the burn time.
float HierachyItem::GetFoodTimerPlayTime(FOOD_TIMER_TYPE& type, const std::string& animation) const {
    float time = (type == COOKING ? cookingTime : cookedTime) / CheatSpeed();
    if (type == COOKING && IsFlashFrying()) {
        type = BOOST_TIME;
        time = FlashFryCookingTime();
    }
    return GetOverrideTimeWhenUsingSpecificSpineTime(time, animation);
}

// The last word on a timer's length: a table set by UpdateTimescaleDurationsFrom_Specific wins
// even over FlashFry. If the first part has no table, or the animation is not in it, `time`
// stands. The item must have at least one part once the flag is set.
float HierachyItem::GetOverrideTimeWhenUsingSpecificSpineTime(float time, const std::string& animation) const {
    if (!usingSpineTimeSpecific) return time;
    const std::shared_ptr<TimescaleTable> table = parts.front()->CurrentTimescaleOnStartData();
    return table && table->contains(animation) ? table->at(animation).Duration() : time;
}

void HierachyItem::SetStartSpinePercentWithFoodTimer(float fraction, Part& part) {
    if (!IsSpine()) {
        throw Error("(Maybe from Tut) SetStartSpinePercentWithFoodTimer can not set cuz this item is not Spine! " +
                    Name);
    }
    // Zero or less leaves both the pose and the timer alone.
    if (fraction <= 0) return;
    // The pose takes whole percents, cut rather than rounded: 0.255 poses the part at 25. The
    // timer below gets the exact fraction.
    part.SetPoseAtPercent(TruncateToInt(fraction * 100));
    const ShowFoodTimerInfo* info = FindTimerInfo(part);
    if (!info) return;
    // A copy, since GetFoodTimerPlayTime may change the type and the configured info must stay as
    // it is.
    FOOD_TIMER_TYPE type = info->type;
    const float time = GetFoodTimerPlayTime(type, part.AnimationName());
    GeneralResourcesManager::Instance()->ShowFoodTimer(Name, part.SiblingIndex, type, time, info->offWhenCompleted,
                                                       fraction, true);
}

void HierachyItem::ConvertToBoostTimeOrBackToNormal() {
    for (const Part* part : FindActives(true)) {
        const ShowFoodTimerInfo* info = FindTimerInfo(part->State());
        // FlashFry changes cooking only, so burn timers run on. The configured type stays COOKING
        // while the boost runs, which lets the same test find the timer again on the way back.
        if (!info || info->type != COOKING) continue;
        // The timer is handed the time of the kind that it turns into, so that it ends with the animation.
        const float time = IsFlashFrying() ? FlashFryCookingTime() : cookingTime / CheatSpeed();
        GeneralResourcesManager::Instance()->ConvertToBoostTimeOrBackToNormal(Name, part->SiblingIndex, time,
                                                                              info->offWhenCompleted);
    }
}

void HierachyItem::RegisterTimescaleOnStartAnimation(Vostrel::SpineController& spine) {
    if (!RestaurantUpgradeManager::HasSpineTimescaleUpgrade(Name)) return;
    // The spine's default durations are read on the first call only; later calls hand over the
    // table already computed.
    if (!timescaleDurationsFromConfig) {
        timescaleDurationsFromConfig = spine.GetDefaultTimescaleDurations();
        RecomputeConfiguredSpeeds();
    }
    spine.SetTimescaleOnStartData(timescaleDurationsFromConfig);
}

// Needs timescaleDurationsFromConfig to exist. Each speed is set afresh from its factors, not
// multiplied onto the old one, so repeated calls do not add up. Clearing the flag sends the timers
// back to the upgrade's times.
void HierachyItem::RecomputeConfiguredSpeeds() {
    for (auto& [animation, speed] : *timescaleDurationsFromConfig) {
        speed.SetTimescale(CheatSpeed() * RestaurantUpgradeManager::GetAnimationTimeScale(Name, animation));
    }
    usingSpineTimeSpecific = false;
}

void HierachyItem::ReplaceSpeedsOfAllParts(const std::shared_ptr<TimescaleTable>& table) {
    for (Part* part : parts) {
        // The null must come first: in the other order, each part would be given no table last.
        part->SetTimescaleOnStartData(nullptr, false);
        part->SetTimescaleOnStartData(table, false);
    }
}

// With setToAllParts false only the item's table is recomputed, and the caller hands it to the
// parts itself, as UpdateTimescaleDurationsFrom_BoostTime does with its own `instant`.
void HierachyItem::CheckAndUpdateTimescaleDurationsFrom_Config(bool setToAllParts) {
    if (!IsSpine()) return;
    if (!timescaleDurationsFromConfig) timescaleDurationsFromConfig = parts.front()->DefaultTimescaleDurations();
    RecomputeConfiguredSpeeds();
    if (setToAllParts) ReplaceSpeedsOfAllParts(timescaleDurationsFromConfig);
}

// Timer data takes precedence even when it lists no COOKING entry; the result is then empty and
// the meanings are not consulted. Without timer data, animationMeaningData must be present, which
// the caller checks.
std::vector<std::string> HierachyItem::FlashFryAnimations() const {
    std::vector<std::string> animations;
    if (container_s->showFoodTimerData) {
        for (const ShowFoodTimerInfo& info : container_s->showFoodTimerData->configs) {
            if (info.type == COOKING) animations.push_back(info.animName);
        }
        return animations;
    }
    for (const AnimationMeaningInfo& meaning : container_s->animationMeaningData->meanings) {
        if (meaning.type == ANIMATION_MEANING_TYPE::IS_MULTI_SPEED_WHEN_FLASH_FRY) {
            animations.push_back(meaning.animation);
        }
    }
    return animations;
}

void HierachyItem::UpdateTimescaleDurationsFrom_BoostTime(bool instant) {
    if (!IsSpine() || (!container_s->showFoodTimerData && !container_s->animationMeaningData)) return;
    if (!IsFlashFrying()) {
        CheckAndUpdateTimescaleDurationsFrom_Config(false);
        for (Part* part : parts) part->SetTimescaleOnStartData(timescaleDurationsFromConfig, instant);
        return;
    }
    const std::vector<std::string> boosted = FlashFryAnimations();
    if (boosted.empty()) return;
    // The boost works on a copy of the configured table. Multiplying in place would pile up: with
    // a multiplier of 2, a second call would run the animation at four times its speed.
    const std::shared_ptr<TimescaleTable> table = timescaleDurationsFromConfig
                                                      ? std::make_shared<TimescaleTable>(*timescaleDurationsFromConfig)
                                                      : parts.front()->DefaultTimescaleDurations();
    for (const std::string& animation : boosted) {
        // Thrown before any part has received the new table, so the parts keep their old speeds.
        if (!table->contains(animation)) {
            throw Error(Name + " UpdateTimescaleDurationsFrom_BoostTime - Not found anim: " + animation);
        }
        Vostrel::SpineTimescaleDuration& speed = table->at(animation);
        if (FlashFryMultiplier() < 1) {
            speed.SetDuration(FlashFryFixedTime());
        } else {
            speed.SetTimescale(speed.Timescale() * FlashFryMultiplier());
        }
    }
    for (Part* part : parts) part->SetTimescaleOnStartData(table, instant);
    usingSpineTimeSpecific = false;
}

void HierachyItem::UpdateTimescaleDurationsFrom_Auto() {
    IsFlashFrying() ? UpdateTimescaleDurationsFrom_BoostTime(false) : CheckAndUpdateTimescaleDurationsFrom_Config(true);
}

void HierachyItem::UpdateTimescaleDurationsFrom_Specific(
    const std::vector<TutorialStep::SpecificSpineTimeConfig>& configs) {
    if (!timescaleDurationsFromConfig) {
        return Log::Error(
            "[UpdateTimescaleDurationsFrom_Specific] Can't set spine time b/c timescaleDurationsFromConfig is null, "
            "item: " +
            Name);
    }
    // A copy again, so that the configured speeds survive and
    // CheckAndUpdateTimescaleDurationsFrom_Config can bring them back.
    const auto table = std::make_shared<TimescaleTable>(*timescaleDurationsFromConfig);
    for (auto& [animation, speed] : *table) {
        const auto* config = FindIf(configs, [&](const auto& each) { return each.animName == animation; });
        if (!config) continue;
        // An entry with both values is logged and skipped, so the animation keeps its configured
        // speed. The same happens, without a log, when neither is above 0.
        if (config->playTime > 0 && config->multi > 0) {
            Log::Error(Format(
                "[UpdateTimescaleDurationsFrom_Specific] This config has both Play Time and Multi greater than 0 "
                "(Only one is allowed). Anim name: {}, item: {}",
                animation, config->itemName));
        } else if (config->playTime > 0) {
            speed.SetDuration(config->playTime);
        } else if (config->multi > 0) {
            speed.SetTimescale(config->multi);
        }
    }
    ReplaceSpeedsOfAllParts(table);
    usingSpineTimeSpecific = true;
}

}  // namespace Gameplay
