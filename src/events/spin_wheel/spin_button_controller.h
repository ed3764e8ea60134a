#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The wheel's button on the map.
class SpinButtonController : public Singleton<SpinButtonController> {
    COMPONENT(SpinButtonController, Singleton<SpinButtonController>);

    void CheckShowSpinNoti();
    void ShowIconNoti();
    void HideIconNoti();
};
