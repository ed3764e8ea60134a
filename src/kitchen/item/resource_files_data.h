#pragma once

#include "engine/engine.h"
#include "kitchen/level_data/gameplay_file_base.h"

// Where one kitchen item's graphic comes from: an image file, an atlas or a skeleton.
struct ResourceFilesData {
    ResourceFilesData() = default;
    explicit ResourceFilesData(const Node& item) : uniqueItemName(item.Name()) {}

    static bool Validate(const ResourceFilesData& record);
    bool IsAtlas() const { return !atlasName.empty(); }
    bool IsSpine() const { return !isImage && atlasName.empty(); }
    std::string GetSpineBundleName() const { return spineBundleName.empty() ? uniqueItemName : spineBundleName; }

    // Names the record for the item. Throws for a skeleton without a bundle.
    void SetInfo(Node& item);
    // Points the record at the restaurant's own bundle.
    void ForceSetAltasBundle(int rest, Node& item);

    std::string uniqueItemName;
    std::string atlasName;
    // Above 1, the names of the item's graphics end in the upgrade's number.
    int upgradesNumber = 1;
    // Only when it is not the item's name.
    std::string atlasSpriteName;
    std::string spineBundleName;
    bool isImage = false;
    FIELDS(uniqueItemName, atlasName, upgradesNumber, atlasSpriteName, spineBundleName, isImage);
};

// A restaurant's art list, "Restaurant.json".
struct ResourceFilesDataList : Gameplay::GameplayFileBase {
    std::vector<ResourceFilesData> items;
    FIELDS_WITH_BASE(Gameplay::GameplayFileBase, items);
};
