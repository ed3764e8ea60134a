#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, or shields from taps, its node and everything under it. Groups within groups multiply.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component);

    /// At 0 nothing is drawn, but taps are still taken.
    float alpha = 1;
    /// While off, the widgets under it stop taps without reacting to them.
    bool interactable = true;
    /// While off, taps pass through.
    bool takesTaps = true;
    bool ignoreParentGroups = false;

    /// False when a group on this node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);
};

}  // namespace engine
