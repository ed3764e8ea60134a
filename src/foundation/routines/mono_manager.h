#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent_static.h"

namespace Vostrel {

// Runs the routines of code that has no component of its own, and tells it when the app pauses or ends.
class MonoManager : public SingletonPersistentStatic<MonoManager> {
    COMPONENT(MonoManager, SingletonPersistentStatic<MonoManager>);

    // Throws when there is no MonoManager.
    static RoutineHandle RunCoroutine(Routine routine);

    // Raised once for each change, whether the loss of focus or the pause itself is reported first.
    static inline Event<bool> DoOnPause;
    static inline Event<> DoOnDestroy;
    static inline const engine::FreshStart::Keep atLaunch{DoOnPause, DoOnDestroy};

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    bool isPausing_ = false;
};

}  // namespace Vostrel

using Vostrel::MonoManager;
