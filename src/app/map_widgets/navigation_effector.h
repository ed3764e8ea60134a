#pragma once

#include "engine/engine.h"

namespace MapSupporter {

// Pulses a highlight, and pops a row of navigation items in one by one.
class NavigationEffector : public Component {
    COMPONENT(NavigationEffector, Component);

    // Only the first call does anything.
    void RunShowItemsEffect();

    // Its siblings are the row.
    Ref<Node> itemSample;
    Ref<Node> background;

protected:
    void Awake() override;

private:
    bool runed = false;
};

}  // namespace MapSupporter
