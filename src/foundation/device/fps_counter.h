#pragma once

#include "foundation/singletons/singleton_persistent.h"

namespace Vostrel {

// Shows the frame rate in a corner of the screen.
class FPSCounter : public SingletonPersistent<FPSCounter> {
    COMPONENT(FPSCounter, SingletonPersistent<FPSCounter>);

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Text> label_;
    int frames_ = 0;
    float seconds_ = 0;
};

}  // namespace Vostrel
