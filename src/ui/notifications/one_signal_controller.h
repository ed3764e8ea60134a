#pragma once

#include "foundation/singletons/singleton_persistent.h"

// The game's side of the push service: taps on pushes, the subscription, and the tags that the operator targets by.
class OneSignalController : public SingletonPersistent<OneSignalController> {
    COMPONENT(OneSignalController, SingletonPersistent<OneSignalController>);

    // The name of the setting that holds the id.
    static constexpr const char* ONE_SIGNAL_APP_ID = "push_app_id";

    void DoInit();
    // It needs no controller, so the save can call it at any time.
    static void SendTag(std::string_view tag, std::string_view value);
    static void SetLastLevelPlayed(int restId, int tier, int level);

    bool doInit = false;
};
