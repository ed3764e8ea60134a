/*
 * Searches the animation lists of a smoke item and of a heat gauge; a missing smoke entry is an
 * error, while an unlisted heat animation just means TimerState::None.
 */
#include "kitchen/definition/animation_records.h"

const std::string& SmokeItemData::GetAnim(FOOD_TIMER_TYPE type) const {
    // The first entry of a type wins over later ones.
    for (const SmokeItemInfo& smoke : smokeItemNameAnimDefines) {
        if (smoke.type == type) return smoke.animName;
    }
    throw Error(Format("[SmokeItemData-GetAnim] Can not found anim of type: {}, smoke item: {}", EnumName(type),
                       smokeItemName));
}

TimerState HeatTimerConfigData::GetStateOfAnim(const std::string& animation) const {
    const HeatTimerInfo* info = FindIf(configs, [&](const HeatTimerInfo& each) { return each.animName == animation; });
    return info ? info->type : TimerState::None;
}
