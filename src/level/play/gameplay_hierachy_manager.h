#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Gameplay {

// Holds the roots of the level scene.
class GameplayHierachyManager : public SingletonPersistent<GameplayHierachyManager> {
    COMPONENT(GameplayHierachyManager, SingletonPersistent<GameplayHierachyManager>);

    Ref<Node> restGo;
    Ref<Node> screenScalerRectTransform;
};

}  // namespace Gameplay
