#pragma once

#include "engine/engine.h"

// The account page of the settings.
class UIDeleteAbout : public Component {
    COMPONENT(UIDeleteAbout, Component);

    // Whether a tester switched the developer tools off.
    static bool PressedDisableCheat();
};
