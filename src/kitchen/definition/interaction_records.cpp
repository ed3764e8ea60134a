/*
 * Describes a change-state rule as text, and finds the target positions that a tap may try.
 */
#include "kitchen/definition/interaction_records.h"

std::string SpineStateByInteractionInfo::ToString() const {
    return Format("thisItemState: {0}, isFinish: {1}, targetAnim_From: {2}", thisItemState.name,
                  Strings::ToString(thisItemState.isComplete), targetAnim_From);
}

const Vostrel::IntArray* InteractToCreateOtherItemData::GetRunPart(int upgradeIndex, int position) const {
    // Upgrade indexes count from 0 here. The result points into partListByUpgrades, so it must not
    // outlive a change to that list.
    if (!IsIndexIn(partListByUpgrades, upgradeIndex)) return nullptr;
    const std::vector<Vostrel::IntArray>& byPosition = partListByUpgrades[upgradeIndex].partListBySiblingIndexs;
    return IsIndexIn(byPosition, position) ? &byPosition[position] : nullptr;
}
