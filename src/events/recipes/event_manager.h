#pragma once

#include "engine/engine.h"

namespace EventCL {

struct EventData;
struct IngredientData;

// The event in which won levels collect the ingredients of a recipe.
class EventManager {
public:
    static bool IsUnlock();
    static void CheckHasEvent();
    static int GetTimeRemainingCurrentEvent();
    static bool IsShowPopupOneTime(int eventId);
    static void SetKeyShowPopupOneTime(int eventId);
    // True with a null ingredient when only the final dish waits.
    static bool HasItemToClaim(const IngredientData*& ingredient);
    // The ingredient at stake in this level: drawn once, and kept until ResetCacheCollected.
    static const IngredientData* RandomScore();
    static void ResetCacheCollected();
    static void OnWinEvent(bool isWqt = false, int scoreWqt = 0);

    static inline const EventData* eventData = nullptr;
    static inline int indexIngreCollected = -1;
};

}  // namespace EventCL
