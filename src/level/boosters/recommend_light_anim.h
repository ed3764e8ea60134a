#pragma once

#include "engine/engine.h"

// Makes the glow behind a recommended booster breathe.
class RecommendLightAnim : public Component {
    COMPONENT(RecommendLightAnim, Component);

protected:
    void Start() override;
};
