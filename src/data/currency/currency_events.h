#pragma once

#include "data/currency/boost_type.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// What the features count as gems and boosters change, and the rewards that a feature keeps itself. The boot adds
// their listeners, in order, in app/boot/currency_listeners.cpp.
class CurrencyEvents {
public:
    // Gems spent where the change is reported.
    static inline Event<int> onGemsSpent;
    // Boosters bought where the change is reported.
    static inline Event<> onBoosterPackBought;
    // Every booster used, before it is reported.
    static inline Event<BOOST_TYPE> onBoosterUsed;
    // A booster used where the change is reported, once it has been.
    static inline Event<BOOST_TYPE> onBoosterUseReported;
    // Seconds of the world tour's infinite lives, granted as a reward: the tour keeps its own lives.
    static inline Event<int> onWorldTourInfiniteLivesEarned;
    static inline const engine::FreshStart::Keep atLaunch{onGemsSpent, onBoosterPackBought, onBoosterUsed,
                                                          onBoosterUseReported, onWorldTourInfiniteLivesEarned};
};
