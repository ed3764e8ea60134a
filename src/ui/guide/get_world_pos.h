#pragma once

#include "engine/engine.h"

// Marks its node as something that a tutorial can point at by name.
class GetWorldPos : public Component {
    COMPONENT(GetWorldPos, Component);

    Vec2 GetPos() const { return node().Position(); }
    /// The first shown marker of that name, in a stable order; none for an empty name.
    static Ref<GetWorldPos> Find(const std::string& name);

    std::string ConfigureName;
};
