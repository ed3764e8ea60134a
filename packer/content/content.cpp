/*
 * Searches the gathered items and data files one by one for an exact match.
 */
#include "packer/content/content.h"

#include <algorithm>

namespace packer {

bool Content::Has(engine::AssetKind kind, std::string_view name) const {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.kind == kind && item.name == name; });
}

// The pointer leads into dataFiles, so adding another file can invalidate it.
const DataFile* Content::FindData(std::string_view fileName, int restaurant) const {
    for (const DataFile& file : dataFiles) {
        if (file.restaurant == restaurant && file.name == fileName) return &file;
    }
    return nullptr;
}

}  // namespace packer
