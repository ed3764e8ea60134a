#pragma once

#include "engine/engine.h"

namespace Vostrel {

// One atlas, and the sprites that have been asked of it.
class AtlasHub {
public:
    // Throws for an empty atlas.
    explicit AtlasHub(Atlas atlas);
    virtual ~AtlasHub() = default;

    // Empty when the atlas has no such sprite.
    Sprite GetSprite(const std::string& name);
    virtual void Dispose();

private:
    Atlas atlas_;
    std::map<std::string, Sprite> loadedSprites_;
};

}  // namespace Vostrel
