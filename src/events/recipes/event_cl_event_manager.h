#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace EventCL {

struct EventData;
struct IngredientData;

// The event in which won levels collect the ingredients of a recipe, claimed one by one in the recipe book, until the
// final dish is cooked. Chosen once a run after the first login that knows the server's time.
class EventManager {
public:
    static bool IsUnlock();
    static void CheckHasEvent();
    static int GetTimeRemainingByEvent(const EventData& event);
    static int GetTimeRemainingCurrentEvent();
    static const EventData* GetCurrentEventData() { return eventData; }
    static bool IsShowPopupOneTime(int eventId);
    static void SetKeyShowPopupOneTime(int eventId);
    // True with a null ingredient when only the final dish waits.
    static bool HasItemToClaim(const IngredientData*& ingredient);
    // Marks an item of the current event claimed.
    static void ClaimReward(int ingredientId);
    // The ingredient at stake in this level: drawn once, and kept until ResetCacheCollected.
    static const IngredientData* RandomScore();
    static int GetIndexIngreCollected() { return indexIngreCollected; }
    static void ResetCacheCollected();
    // After a won level; for the weekly endless level with its coins, which collect only from the event's goal on.
    static void OnWinEvent(bool isWqt = false, int scoreWqt = 0);
    // Plays the cooking under `parent`; `onFinish` runs when it ends, and at once when it cannot play.
    static void LoadPrefabCook(const EventData& event, Ref<Node> parent, Action onFinish);

    static void TrackingAddScore(bool isWqt, int ingredientId, int score);
    static void TrackingClaimReward(int eventId, int ingredientId);

    static inline const EventData* eventData = nullptr;
    static inline bool isCheckHasEvent = false;
    static inline int indexIngreCollected = -1;
    static inline const engine::FreshStart::Keep atLaunch{isCheckHasEvent, indexIngreCollected};

private:
    static const IngredientData* Draw(bool isWqt, int scoreWqt, bool adding);
};

}  // namespace EventCL
