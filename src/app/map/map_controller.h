#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// Runs the world map scene and decides when its automatic popups show.
class MapController : public Singleton<MapController> {
    COMPONENT(MapController, Singleton<MapController>);

    void CanAutoPopLists();

    bool isPlayAnimUnlockRest = false;
};
