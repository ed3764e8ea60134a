#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The weekly event's button on the map.
class EventControler : public Singleton<EventControler> {
    COMPONENT(EventControler, Singleton<EventControler>);

    void SetUIEvent();
    void ShowLeaderEndEvent();

    static bool IsShowEventBtn();

    static inline int currentRestPlay = 0;
};
