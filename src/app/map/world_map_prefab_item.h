#pragma once

#include "engine/engine.h"

// Lets a restaurant's map background celebrate its opening.
class WorldMapPrefabItem : public Component {
    COMPONENT(WorldMapPrefabItem, Component);

    // False when the background has no effect to play.
    bool PlayAnimUnlock(const Action& onFinish);
    void HideAnim();
    // Previews the balloons in a tool; the game never calls it.
    void PlayFlyAnimEditor();

    Ref<Node> unlockFxRoot;
    Ref<Node> unlockAnimRoot;
};
