#pragma once

#include "engine/engine.h"

// The weekly event's window.
class UIEvent : public Component {
    COMPONENT(UIEvent, Component);

    void FetchDataRuntime();
    void FocusLastRestPlayed();

    static Ref<UIEvent> Instance();
};
