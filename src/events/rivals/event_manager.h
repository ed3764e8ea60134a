/*
 * Declares the static entry points to the races: setup and reset, score tracking by kind, steps
 * for the map's chain and picture loading. The two CanAuto methods do nothing by themselves; each
 * returns an Action to be run later.
 */
#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "events/rivals/event_base.h"
#include "events/rivals/event_type.h"

namespace KitchenRival {

// The races against rival kitchens.
class EventManager {
public:
    static bool IsUnLock();
    static void SetupData();
    static void ResetAll();
    static void GetRewardEventCheckUnLock();
    static EventBase* GetAnyEventBaseAvailable();
    // One of the two runs, before the call returns.
    static void CheckHasEventRunningAndJoined(const Action& dontShow, const Callback<EVENT_TYPE>& showPopup);
    static void TrackScoreMaxCombo(int score);
    static void TrackScoreLike(int score);
    static void TrackScoreGoldenStar(int score);
    static Action CanAutoPlayAnimCollect(const Action& nextAction);
    static Action CanAutoPopupRewardEvents(const Action& nextAction);
    static void LoadSprite(const std::string& spriteName, const Callback<Sprite>& onLoaded);
    static void LoadIconEvent(EVENT_TYPE eventType, const std::string& iconNameSuffix,
                              const Callback<Sprite>& onLoaded);
};

}  // namespace KitchenRival
