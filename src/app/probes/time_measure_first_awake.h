#pragma once

#include "engine/engine.h"

// Starts the start-up clock as the first managers wake.
class TimeMeasureFirstAwake : public Component {
    COMPONENT(TimeMeasureFirstAwake, Component);

protected:
    void Awake() override;
};
