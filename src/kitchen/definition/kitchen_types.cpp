/*
 * Describes an animation condition as text, and maps a position to its chained one.
 */
#include "kitchen/definition/kitchen_types.h"

std::string SpineState::ToString() const {
    return Format("anim: {0}, isComplete: {1}", name, Strings::ToString(isComplete));
}

int ItemChains::TargetIndex(int index) const {
    if (!isUseChain) return -1;
    // With chains {2, 0}, position 0 gives 2, and position 2 throws.
    return isSame ? index : chains.at(index);
}
