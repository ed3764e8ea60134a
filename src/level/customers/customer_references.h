#pragma once

#include "engine/engine.h"
#include "kitchen/level_data/gameplay_file_base.h"

namespace Gameplay {

// The "Customers" file of a restaurant.
struct CustomerItemDataInRest : GameplayFileBase {
    int validPositionCount = 0;
    int useNewPos = 0;  // 1: the new seat layout.
    FIELDS_WITH_BASE(GameplayFileBase, validPositionCount, useNewPos);
};

// A restaurant's cast, and the node that it stands under in a level.
struct CustomerReferences {
    Ref<Node> customersFatherTransform_s;
    CustomerItemDataInRest customerItemDataInRest;
};

}  // namespace Gameplay
