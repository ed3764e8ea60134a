#pragma once

#include "engine/engine.h"

// The team window.
class SocialController : public Component {
    COMPONENT(SocialController, Component);

    static Ref<SocialController> Instance();
};
