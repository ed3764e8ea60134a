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

    // Whether the offer wall may show: unlocked, switched on and with its content ready.
    static bool IsUnLockAndAvailable();
    void ShowOfferWall();
    // Runs each time the offer wall closes, until it is replaced; an empty action clears it.
    void SetOfferWallCallBack(Action onClosed) { onOfferWallOnClosedEvent = std::move(onClosed); }

    Action onOfferWallOnClosedEvent;
};
