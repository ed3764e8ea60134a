/*
 * Asks the atlas for a sprite once per name and answers repeats from a map, until Dispose empties
 * both.
 */
#include "foundation/bundles/atlas_hub.h"

namespace Vostrel {

AtlasHub::AtlasHub(Atlas atlas) : atlas_(std::move(atlas)) {
    if (!atlas_) throw Error("Atlas null!");
}

Sprite AtlasHub::GetSprite(const std::string& name) {
    if (name.empty()) return {};
    const auto [entry, isNew] = loadedSprites_.try_emplace(name);
    // A miss is kept too, so an unknown name is not looked up again.
    if (isNew) entry->second = atlas_.GetSprite(name);
    return entry->second;
}

void AtlasHub::Dispose() {
    atlas_ = {};
    loadedSprites_.clear();
}

}  // namespace Vostrel
