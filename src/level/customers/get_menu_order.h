#pragma once

#include "engine/engine.h"
#include "kitchen/config/gameplay_config.h"

namespace Gameplay {

// For designers: takes the order types of one restaurant's menu over into another's.
class GetMenuOrder : public Component {
    COMPONENT(GetMenuOrder, Component);

    void CopyOrderTypes();

    GameplayConfig gpConfigBase;
    GameplayConfig gpConfigCopy;
};

}  // namespace Gameplay
