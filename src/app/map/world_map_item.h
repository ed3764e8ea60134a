#pragma once

#include "engine/engine.h"

// One recycled page of the world map, which shows a restaurant's background.
class WorldMapItem : public Component {
    COMPONENT(WorldMapItem, Component);

    void Init(int restId, bool forceReload);
    void LoadPrefabMap(const Action& onCompleted, bool loadAfterDownload);
    bool PlayAnimUnlock(const Action& onFinish);

    int currentRestaurant = 0;

private:
    Ref<Node> background;
};
