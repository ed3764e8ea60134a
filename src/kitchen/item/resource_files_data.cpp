/*
 * Checks and fills in the art record of a single kitchen item.
 */
#include "kitchen/item/resource_files_data.h"

#include "kitchen/common/zanfor_utilities.h"

bool ResourceFilesData::Validate(const ResourceFilesData& record) {
    return !record.uniqueItemName.empty() && !(record.isImage && record.IsAtlas()) && record.upgradesNumber > 0;
}

void ResourceFilesData::SetInfo(Node& item) {
    uniqueItemName = item.Name();
    if (ZanforUtilities::IsSpineItem(item) && spineBundleName.empty()) {
        throw Error("This is a spine item but spineBundleName is null? " + item.Name());
    }
}

// Restaurant 3 gives "Atlas3", as spine bundle or as atlas. Both names are cleared first, because
// a leftover atlasName would make IsSpine() false.
void ResourceFilesData::ForceSetAltasBundle(int rest, Node& item) {
    atlasName.clear();
    spineBundleName.clear();
    upgradesNumber = 1;
    (ZanforUtilities::IsSpineItem(item) ? spineBundleName : atlasName) = Format("Atlas{}", rest);
}
