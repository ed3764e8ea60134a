#pragma once

#include "engine/engine.h"

// Makes its root node outlive scene changes, and then takes itself off it.
class SetDontDestroyThenDestroyThis : public Component {
    COMPONENT(SetDontDestroyThenDestroyThis, Component);

protected:
    void Awake() override;
};
