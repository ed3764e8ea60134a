#pragma once

#include "engine/engine.h"

namespace Vostrel {

// Shows the frame rate in a corner of the screen.
class FPSCounter : public Component {
    COMPONENT(FPSCounter, Component);

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Text> label_;
    int frames_ = 0;
    float seconds_ = 0;
};

}  // namespace Vostrel
