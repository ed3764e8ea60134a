#pragma once

#include "engine/engine.h"

// Hides its node `time` real seconds after it is shown.
class DeActiveByTime : public Component {
    COMPONENT(DeActiveByTime, Component);

    float time = 0;

protected:
    void OnEnable() override;
};
