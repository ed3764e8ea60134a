#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

struct APIResultBase;

// Reacts to logins and save choices for other features: gives the first social login's gift, and remembers where a
// choice moved the player until the map has gone there. Its listening reaches the events, the level and the
// restaurants, so the boot hands it down as `listen` (app/sync/).
class SupportListener : public SingletonPersistent<SupportListener> {
    COMPONENT(SupportListener, SingletonPersistent<SupportListener>);

    static constexpr std::string_view MSG_UNLOCK_REST = "MSG_UNLOCK_REST";

    // The chosen save reaches further than the content that can be played now.
    bool IsSyncUp() const { return indexRestCanPlay < indexRestSync; }
    bool IsSyncDown() const { return indexRestSync < indexRestCanPlay; }
    bool CheckHasCacheChooseData() const { return IsChooseData; }
    void ResetCacheChooseData();

    bool IsChooseData = false;
    int idRestSync = 0;
    int indexRestSync = 0;
    int idRestCanPlay = 0;
    int indexRestCanPlay = 0;

    // Adds the listeners to logins and save choices as it wakes; one that was not handed down adds none.
    static inline std::function<void(SupportListener&)> listen;
    static inline const engine::FreshStart::Keep atLaunch{listen};

protected:
    void Awake() override;
};
