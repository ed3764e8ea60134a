#pragma once

#include "engine/engine.h"

// Takes the edge off a button's caption while the button is unavailable.
class ButtonItem : public Component {
    COMPONENT(ButtonItem, Component);

    virtual void Disable();
    virtual void Enable();

    Ref<Text> textComponent;

private:
    struct Edge {
        float outlineWidth;
        float outerOutlineWidth;
        Vec2 shadowOffset;
    };

    // The caption's own, kept while it is disabled.
    std::optional<Edge> hiddenEdge_;
};
