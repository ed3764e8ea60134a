#pragma once

#include "engine/engine.h"

// Marks its node as something that a tutorial can point at by name.
class GetWorldPos : public Component {
    COMPONENT(GetWorldPos, Component);

    Vec2 GetPos() const { return node().Position(); }

    std::string ConfigureName;
};
