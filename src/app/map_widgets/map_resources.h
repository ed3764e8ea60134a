#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The map scene's pictures of level goals.
class MapResources : public Singleton<MapResources> {
    COMPONENT(MapResources, Singleton<MapResources>);

    Sprite spriteLevelCoin, spriteLevelRushHour, spriteNoBurnt, spriteNoCusLeave, spriteNoTrash;
};
