#pragma once

#include "kitchen/item/resource_files_data.h"

// For authoring: carries a kitchen item's art record.
class ResourceFiles : public Component {
    COMPONENT(ResourceFiles, Component);

    ResourceFiles() { data.atlasName = "Atlas"; }

    // Points all the kitchen's records at the bundle of the restaurant whose id is on the clipboard.
    void SetAllFromClipboard();

    ResourceFilesData data;
};

// For authoring: renames the bundles in every art record of the scene.
class ReplaceResource : public Component {
    COMPONENT(ReplaceResource, Component);

    void Replace();

    std::string atlasNameFrom;
    std::string upgradeNameFrom;
    std::string atlasNameReplace;
    std::string upgradeNameReplace;
};
