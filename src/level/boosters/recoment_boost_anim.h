#pragma once

#include "engine/engine.h"

// Makes a recommended booster's ribbon pulse.
class RecomentBoostAnim : public Component {
    COMPONENT(RecomentBoostAnim, Component);

protected:
    void OnEnable() override;
    void OnDisable() override { pulse.Kill(); }

private:
    Tween pulse;
};
