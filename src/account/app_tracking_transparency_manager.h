#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Whether the map shows the window that explains the system's tracking question. It never does here.
class AppTrackingTransparencyManager : public SingletonPersistent<AppTrackingTransparencyManager> {
    COMPONENT(AppTrackingTransparencyManager, SingletonPersistent<AppTrackingTransparencyManager>);

public:
    static constexpr const char* kAcceptKey = "IOS_REQUEST_ADS_TRACKING_ACCEPT";

    static bool CanAutoPopup();
    static bool IsAppTrackingAccepted();

    static inline bool firstTimeOpen = false;
    static inline const engine::FreshStart::Keep atLaunch{firstTimeOpen};
};
