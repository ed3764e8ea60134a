#pragma once

#include "engine/engine.h"

// The races' buttons on the map.
class KRButtonController : public Component {
    COMPONENT(KRButtonController, Component);
};
