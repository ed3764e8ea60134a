#include "upgrades/widgets/upgrade_progress_controller.h"

#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(UpgradeProgressController, upgradeProperty, txtCurrent, txtUpgraded, Optional(imgBackground));

void UpgradeProgressController::Init(const UpgradeData& currentData, const UpgradeData& upgradeData,
                                     UPGRADE_PROPERTY property) {
    upgradeProperty = property;
    const auto show = [&](int now, int next) {
        txtCurrent->SetText(Strings::ToString(now));
        txtUpgraded->SetText(Strings::ToString(next));
    };
    switch (property) {
        case UPGRADE_PROPERTY::COOK_TIME:
            return show(currentData.cookTime, upgradeData.cookTime);
        case UPGRADE_PROPERTY::FOOD_PRICE:
            return show(currentData.foodPrice, upgradeData.foodPrice);
        case UPGRADE_PROPERTY::SLOT_COUNT:
            return show(currentData.capacity, upgradeData.capacity);
        case UPGRADE_PROPERTY::BURN_TIME:
            return;
    }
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
    if (imgBackground) imgBackground->sprite = background;
}
