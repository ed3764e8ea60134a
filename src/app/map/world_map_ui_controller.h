#pragma once

#include "app/map/menu_map.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The panels of buttons around the world map.
class WorldMapUIController : public Singleton<WorldMapUIController> {
    COMPONENT(WorldMapUIController, Singleton<WorldMapUIController>);

    void HideCanvas();
    void ShowCanvas(Action onShown = {});

    bool IsHideCanvas = false;
    Ref<MenuMap> menuMap;
};
