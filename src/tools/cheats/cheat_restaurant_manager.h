#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The designers' panel for trying out and resetting restaurants.
class CheatRestaurantManager : public SingletonPersistent<CheatRestaurantManager> {
    COMPONENT(CheatRestaurantManager, SingletonPersistent<CheatRestaurantManager>);

    static void SetRestaurantChoose(int idRes, const std::string& nameRes);

    static inline bool isPlayCheat = false;
    static inline bool hasDownloadRes = false;
    static inline int idResChoose = 1;
    static inline int idResReSet = 0;
};
