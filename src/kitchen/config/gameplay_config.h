#pragma once

#include "kitchen/config/specific_screen_scale_data.h"
#include "kitchen/level_data/gameplay_file_base.h"
#include "kitchen/level_data/menu_data.h"
#include "kitchen/upgrades/dish_records.h"
#include "kitchen/upgrades/spine_timescale_by_item.h"

namespace Gameplay {

// An item whose upgrade goes by another name.
struct NameConvention {
    std::string itemName;
    std::string upgradeName;
    FIELDS(itemName, upgradeName);
};

// "GameplayConfigs": one restaurant's menu, prices, speeds and effects.
struct GameplayConfig : GameplayFileBase {
    bool hasMenu = false;
    MenuDataStructure menuDataStructure;
    std::vector<AtlasNameWithUpradeItemForSubfix> bubbleAdditionSprites;
    std::vector<ReplacedBubbleName> replacedBubbleNames;
    std::vector<ServeItemIngredients> serveItemIngredients;
    std::vector<SpineTimescaleByItem> spineTimeScaleItems;
    // Absent in a restaurant that has no endless mode.
    std::optional<std::vector<SpineTimescaleByItem>> spineTimeScaleItems_Endless;
    std::vector<std::string> removeFlashFryEffectItems;
    std::vector<Vostrel::IntInt> tutorialLevels;  // Level and tier.
    std::vector<std::string> launchEffectItems;
    bool unlockEffectNoTut = false;
    std::vector<std::string> unlockEffectNoTutExcludeItemNames;
    SpecificScreenScaleData screenScale;  // Used when its ratio is above 0.
    std::vector<NameConvention> nameConventions;
    FIELDS_WITH_BASE(GameplayFileBase, hasMenu, menuDataStructure, bubbleAdditionSprites, replacedBubbleNames,
                     serveItemIngredients, spineTimeScaleItems, spineTimeScaleItems_Endless, removeFlashFryEffectItems,
                     tutorialLevels, launchEffectItems, unlockEffectNoTut, unlockEffectNoTutExcludeItemNames,
                     screenScale, nameConventions);

    bool IsRemoveFlashFryEffectItem(const std::string& itemName) const {
        return Contains(removeFlashFryEffectItems, itemName);
    }
};

}  // namespace Gameplay
