#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

struct TableGlobal;

// What the features ask of the world map's scene. The map's `MapController` answers, and is the one instance while it
// lives; an empty `Instance()` means no map on screen.
class MapView : public Singleton<MapView> {
public:
    // Runs the map-entry chain of automatic popups from its first link.
    virtual void CanAutoPopLists() = 0;
    virtual void SetMapOverlay(bool active) = 0;
    // Watches the upgrade deliveries of the restaurant on screen.
    virtual void DoCheckDeliveringItemLoop() = 0;

    // The restaurant on screen.
    static int Restaurant();
    static const TableGlobal& Settings();

    // The map's links that features run outside its chains. They need no map on screen; the boot hands them down, and
    // with none handed down each goes straight on to `next`.
    using Link = std::function<Action(const Action&)>;
    static inline Link canAutoPopupWorldTourEvent, canAutoDailyQuestAlert;
    static Action CanAutoPopupWorldTourEvent(const Action& next) { return Run(canAutoPopupWorldTourEvent, next); }
    static Action CanAutoDailyQuestAlert(const Action& next) { return Run(canAutoDailyQuestAlert, next); }

    // Set by the win screen, whose closing effect runs the chain in the map's place.
    static inline bool IsBackFromRestaurantScene = false;
    static inline const engine::FreshStart::Keep atLaunch{canAutoPopupWorldTourEvent, canAutoDailyQuestAlert,
                                                          IsBackFromRestaurantScene};

private:
    static Action Run(const Link& link, const Action& next) { return link ? link(next) : next; }
};
