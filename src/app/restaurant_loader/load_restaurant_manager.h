#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Vostrel {
class AtlasHub;
}

// Loads a restaurant's content and builds its kitchen for a level.
class LoadRestaurantManager : public SingletonPersistent<LoadRestaurantManager> {
    COMPONENT(LoadRestaurantManager, SingletonPersistent<LoadRestaurantManager>);

    static bool IsLoadedAnyLevelToday();

    bool LoadResourceFromLocal(int rest);
    bool LoadResourceFromLocal_General();
    bool LoadResourceFromLocal_Customer();

    bool GraphicIsImage(int rest, const std::string& itemName);
    bool GraphicIsSpine(int rest, const std::string& itemName);
    std::string AtlasSpriteName(int rest, const std::string& itemName);
    Sprite GetAtlasSprite(int rest, const std::string& spriteName);
    // Null when the restaurant has no upgrade pictures.
    std::shared_ptr<Vostrel::AtlasHub> UpgradeSprites_Load(int rest);
    void UpgradeItem(int rest, const std::string& itemName);

    // Quoted in the errors of the kitchen's data files.
    static inline std::string path;
};
