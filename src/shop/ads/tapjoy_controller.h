#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The offer wall, whose credits wait in one counter and are paid out as gems in a gift box.
class TapjoyController : public SingletonPersistent<TapjoyController> {
    COMPONENT(TapjoyController, SingletonPersistent<TapjoyController>);

    // Makes the manager if no scene has.
    static Ref<TapjoyController> Instance();

    static constexpr const char* PLACEMENT = "offer_wall";

    void DoInit();
    void ShowOfferWall();
    bool IsOfferWallAvailable() const;
    static bool IsUnLock();
    static bool IsEnable();
    static bool IsUnLockAndAvailable();
    // Runs when the wall next closes, once; an empty action clears it.
    void SetOfferWallCallBack(Action onClosed) { onOfferWallOnClosedEvent = std::move(onClosed); }

    // The counter of unpaid credits, shared with the network's own wall. Only 1 up to the cap is taken, and a sum
    // that would pass the cap stops there.
    static bool AddUnClaimCredit(int64_t credits);
    static int GetUnClaimCredit();
    static void ResetUnClaimCredit();
    // The pay-out step: a gift box of the unpaid credits as gems, or the next step at once.
    static Action CanAutoPopup(const Action& nextAction);

    // The most credits one report, and the counter, may hold.
    static constexpr int kMaxCredits = 100000;

    bool hasPlacement = false;
    Action onOfferWallOnClosedEvent;

protected:
    void OnDestroy() override;

private:
    void OnContentShown();
    void OnContentDismissed();
};

// The same rules for the network's own offer wall, on the same counter.
class IronSourceOfferWallManager {
public:
    static bool IsUnLock();
    static bool IsEnable();
    static bool IsUnLockAndAvailable();
    static bool AddUnClaimCredit(int64_t credits);
    static int GetUnClaimCredit();
    static void ResetUnClaimCredit();
    static Action CanAutoPopup(const Action& nextAction);
};
