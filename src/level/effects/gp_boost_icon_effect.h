#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Makes a booster's icon twinkle now and then.
class GpBoostIconEffect : public Component {
    COMPONENT(GpBoostIconEffect, Component);

    void StartEffect();
    void ResetAll();

    Ref<Image> whiteRotateImg;

protected:
    void Awake() override;
    void OnDisable() override { ResetAll(); }
};

}  // namespace Gameplay
