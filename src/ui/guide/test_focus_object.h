#pragma once

#include "engine/engine.h"
#include "ui/guide/ui_focus_helper.h"

// For trying the focus overlay out: it points at its own node.
class TestFocusObject : public Component {
    COMPONENT(TestFocusObject, Component);

    UIFocusType focusType{};
    Vec2 size;
    UIFocusHandAnim handAnim{};

protected:
    void Awake() override;
};
