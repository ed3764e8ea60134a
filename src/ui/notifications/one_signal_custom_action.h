#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The values of a push's "action".
struct ONESIGNAL_ACTION {
    static constexpr const char* REWARD = "REWARD";
    static constexpr const char* OPEN_MAIL_BOX = "OPEN_MAIL_BOX";
    static constexpr const char* OPEN_AI_HELP = "OPEN_AI_HELP";
};

// Keeps what the last tapped push asked for until the map's chain of popups has room for it.
class OneSignalCustomAction {
public:
    static void OnNotificationClicked(const Json& additionalData);
    // `nextStep` runs at once, or when whatever the push opened is closed. It reaches the map and the support desk, so
    // its body lives with the map (app/map/).
    static void CheckOneSignalCustomAction(Action nextStep);

    // Null when nothing waits.
    static inline Json currentDict;
    static inline const engine::FreshStart::Keep atLaunch{currentDict};
};
