#pragma once

#include "foundation/values/rect_transform_data.h"

namespace Gameplay {

struct CollectionItemPieceInfo {
    std::string pieceName;
    std::string atlasName;
    // When set, the sprite follows this item's upgrade level.
    std::string upgradeIndexFromItem;
    FIELDS(pieceName, atlasName, upgradeIndexFromItem);
};

struct CollectionStateDefinition {
    std::string stateName;
    std::vector<std::string> pieaceNames;
    FIELDS(stateName, pieaceNames);
};

// For each state, which pieces show.
using CollectionStates = std::map<std::string, std::vector<bool>>;

// A dish that is put together from pictures.
struct CollectionItemData {
    // In drawing order.
    std::vector<CollectionItemPieceInfo> pieces;
    std::vector<CollectionStateDefinition> definitions;
    // By position, then piece.
    std::vector<std::vector<Vostrel::RectTransformData>> transforms;
    FIELDS(pieces, definitions, transforms);

    // For designers: defines every way of stacking three bases and three toppings.
    void LoadData();
};

}  // namespace Gameplay
