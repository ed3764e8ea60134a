#pragma once

#include "engine/engine.h"

// The tour's window.
class UIWorldTour : public Component {
    COMPONENT(UIWorldTour, Component);

    void ClickChooseRest1();

    static Ref<UIWorldTour> Instance();
};
