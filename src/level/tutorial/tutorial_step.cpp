/*
 * Chooses the animation for a part of a kitchen item from the upgrades in the current restaurant.
 * StateOf uses the plain parts unless conditions are given, and then CurrentAnimation takes the
 * first case that IsValid accepts.
 */
#include "level/tutorial/tutorial_step.h"

#include "foundation/diagnostics/exception_man.h"
#include "kitchen/restaurant/restaurant_controller.h"

namespace Gameplay {

bool TutorialStep::CreateSpineWithOtherItemUpgrade::IsValid() const {
    if (animName.empty())
        throw ExceptionMan::GetException("[TutStep - AlreadyItem - PlaySpineWithConditions] animName is null");

    for (int i = 0; i < Count(upgradeItemName); ++i) {
        const HierachyItem* item = RestaurantController::Instance()->TryGetHierachyItem(upgradeItemName[i]);
        if (!item)
            throw ExceptionMan::GetException("[TutStep - AlreadyItem - PlaySpineWithConditions] not found item " +
                                             upgradeItemName[i]);
        // One match is enough. An item without an index beside it must be at -1: items {a, b} with
        // indexes {2} need a at 2 or b at -1.
        if (item->UpgradeIndex == (IsIndexIn(upgradeIndex, i) ? upgradeIndex[i] : -1)) return true;
    }
    // A case without items always holds, so cases listed after it are never reached.
    return upgradeItemName.empty();
}

std::string TutorialStep::PlaySpineWithConditions::CurrentAnimation() const {
    if (cases.empty()) throw ExceptionMan::GetException("cases is null");
    const auto* valid = FindIf(cases, [](const CreateSpineWithOtherItemUpgrade& option) { return option.IsValid(); });
    return valid ? valid->animName : "";
}

PlaySpine TutorialStep::AlreadyItem::StateOf(int part) const {
    if (partsWithConditions.empty()) return parts.at(part);
    return {partsWithConditions.at(part).CurrentAnimation(), false};
}

}  // namespace Gameplay
