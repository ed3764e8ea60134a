#pragma once

#include "kitchen/level_data/gameplay_file_base.h"

namespace Gameplay {

// One item's components as stored: each key of `types` has its record, as JSON text, in `datas`.
struct ComponentData {
    std::optional<std::vector<std::string>> types;
    std::optional<std::vector<std::string>> datas;
    FIELDS(types, datas);

    static bool Validate(const std::optional<ComponentData>& data);
};

struct ItemComponent {
    std::string item;  // Only for the reader: entries pair with the art list by position.
    std::string data;  // A ComponentData, as JSON text.
    FIELDS(item, data);
};

// A restaurant's "Items.json".
struct ItemsFile : GameplayFileBase {
    std::vector<ItemComponent> items;
    FIELDS_WITH_BASE(GameplayFileBase, items);
};

}  // namespace Gameplay
