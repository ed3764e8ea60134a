#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// What the features ask of the world map's pager, with one restaurant to a page. The map's `WorldMapController`
// answers, and is the one instance while it lives; an empty `Instance()` means no map on screen.
class MapPagesView : public Singleton<MapPagesView> {
public:
    // Jumps, also to a restaurant that cannot be played. One that is not on the map is ignored.
    virtual void SrollToPageWorldMap(int restId, bool forceReload = false) = 0;

    // With the restaurant's id.
    static inline Event<int> onMapChangeEvent;
    static inline const engine::FreshStart::Keep atLaunch{onMapChangeEvent};
};
