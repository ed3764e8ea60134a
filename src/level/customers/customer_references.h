#pragma once

#include "engine/engine.h"
#include "foundation/values/rect_transform_data.h"
#include "kitchen/level_data/gameplay_file_base.h"

namespace Gameplay {

// One member of a restaurant's cast. Its place is also the seat that has its index.
struct CustomerItemData {
    std::string name;
    std::optional<Vostrel::RectTransformData> transform;
    FIELDS(name, transform);

    CustomerItemData() = default;
    // From a customer that a designer has placed in a scene.
    explicit CustomerItemData(Ref<Node> go);

    static bool Validate(const CustomerItemData& item) { return !item.name.empty() && item.transform; }
};

// The "Customers" file of a restaurant.
struct CustomerItemDataInRest : GameplayFileBase {
    std::vector<CustomerItemData> customerItemDataList_s;
    int validPositionCount = 0;
    int useNewPos = 0;  // 1: the new seat layout.
    FIELDS_WITH_BASE(GameplayFileBase, customerItemDataList_s, validPositionCount, useNewPos);
};

// A restaurant's cast, and the node that it stands under in a level.
struct CustomerReferences {
    Ref<Node> customersFatherTransform_s;
    CustomerItemDataInRest customerItemDataInRest;
};

}  // namespace Gameplay
