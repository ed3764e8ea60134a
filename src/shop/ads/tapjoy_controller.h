#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The offer wall, whose credits are paid out as gems.
class TapjoyController : public SingletonPersistent<TapjoyController> {
    COMPONENT(TapjoyController, SingletonPersistent<TapjoyController>);

    // Makes the manager if no scene has.
    static Ref<TapjoyController> Instance();

    void DoInit();

    static Action CanAutoPopup(const Action& nextAction);
};
