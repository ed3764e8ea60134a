#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, clips the drawing and the taps of its node's descendants to the node's upright box on screen.
class Mask : public Component {
    COMPONENT(Mask, Component);
};

}  // namespace engine
