#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace EventSP {

struct EventData;

// The special event, which is played in a restaurant of its own: a short path of levels between two server times,
// each won level revealing a card and some paying a gift. The rules of what shows and when live here; the player's
// progress is the save's `dataEvtFood`.
class SpecialEventManager {
public:
    static std::shared_ptr<EventData> eventData();
    static void SetEventData(const std::shared_ptr<EventData>& data);

    // Whole seconds left; 0 before the event, after it, and before the server's time is known.
    static int GetTimeRemainingEvent();
    // Whether the map button shows. Completion does not hide it.
    static bool IsShowEvent();
    // Whether the event's server popup may show: the event is open and not yet complete.
    static bool IsShowEventPopup();
    // True once for each event, when its popup may show.
    static bool CanAutoPopupFirstTime();
    static bool IsCompleteEvent();

    static bool IsClaimGiftLevel(int level);
    static void SetKeyClaimGift(int level);
    static bool IsShowUnlockCard(int level);
    static void SetKeyUnlockCard(int level);
    // The highest level won; a level past the path's end is not stored.
    static int GetLevel();
    static void SetLevel(int level);

    static bool IsPlaySpecialEvent();
    // Remembers the map's restaurant as the event level starts.
    static void CachePlaySpecialEvent();
    static void ResetCacheSpecialEvent();
    static int GetMapToShow() { return mapCurrent; }

    // The restaurant that the map showed when an event level was entered; -1 outside one.
    static inline int mapCurrent = -1;
    static inline const engine::FreshStart::Keep atLaunch{mapCurrent};
};

}  // namespace EventSP
