#pragma once

#include "engine/engine.h"

// Sorts every emitter under it with the newest window, each time it is shown.
class UIParticleAutoSetupLayer : public Component {
    COMPONENT(UIParticleAutoSetupLayer, Component);

protected:
    void OnEnable() override;
};
