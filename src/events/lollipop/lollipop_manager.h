#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The generator's button on the map.
class LollipopManager : public Singleton<LollipopManager> {
    COMPONENT(LollipopManager, Singleton<LollipopManager>);

    void OnClickButtonLollipop();
};
