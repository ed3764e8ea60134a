#pragma once

#include "engine/engine.h"

// Shows a sprite of the common atlas in its node's image.
class LoadSpriteFromCommonAtlas : public Component {
    COMPONENT(LoadSpriteFromCommonAtlas, Component);

    std::string iconName;

protected:
    void Start() override;
};
