/*
 * Shows one property of an item as a pair of numbers, now and after the upgrade. Init fills in the
 * numbers, while the two ShowUi methods only change colours and background, so they can be called
 * in either order.
 */
#include "upgrades/widgets/upgrade_progress_controller.h"

#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(UpgradeProgressController, upgradeProperty, txtCurrent, txtUpgraded, Optional(imgBackground));

namespace {

// Returns nothing for a property that has no pair of numbers here; Init then leaves both texts as
// they were.
std::optional<std::pair<int, int>> Values(const UpgradeData& now, const UpgradeData& next, UPGRADE_PROPERTY property) {
    switch (property) {
        case UPGRADE_PROPERTY::COOK_TIME:
            return std::pair(now.cookTime, next.cookTime);
        case UPGRADE_PROPERTY::FOOD_PRICE:
            return std::pair(now.foodPrice, next.foodPrice);
        case UPGRADE_PROPERTY::SLOT_COUNT:
            return std::pair(now.capacity, next.capacity);
        default:
            return std::nullopt;
    }
}

}  // namespace

void UpgradeProgressController::Init(const UpgradeData& currentData, const UpgradeData& upgradeData,
                                     UPGRADE_PROPERTY property) {
    const auto values = Values(currentData, upgradeData, property);
    if (!values) return;
    txtCurrent->SetText(Strings::ToString(values->first));
    txtUpgraded->SetText(Strings::ToString(values->second));
}

void UpgradeProgressController::ShowUiRequired(const Sprite& background) {
    Colour("a83a05", background);
}

void UpgradeProgressController::ShowUiNormal(const Sprite& background) {
    Colour("3E2C7A", background);
}

void UpgradeProgressController::Colour(const std::string& hex, const Sprite& background) {
    const Color colour = UIUtils::HexToColor(hex);
    txtCurrent->color = colour;
    txtUpgraded->color = colour;
    // The image is optional in the template and the sprite may be empty; in either case only the
    // text colours change.
    if (imgBackground && background) imgBackground->sprite = background;
}
