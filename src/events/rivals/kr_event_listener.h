#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// What the races tell their windows. Each is raised only when someone listens.
class KREventListener {
public:
    static inline Event<> onEventDataLoaded;
    static inline Event<> onEventJoin;
    static inline Event<int> onRankMeLoaded;
    static inline const engine::FreshStart::Keep atLaunch{onEventDataLoaded, onEventJoin, onRankMeLoaded};

    static void RaiseOnEventDataLoaded();
    static void RaiseOnEventJoin();
    static void RaiseOnRankMeLoaded(int eventID);
};
