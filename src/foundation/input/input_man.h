#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent_static.h"

namespace Vostrel {

// Tells static code of key presses, at most one of the two events a frame.
class InputMan : public SingletonPersistentStatic<InputMan> {
    COMPONENT(InputMan, SingletonPersistentStatic<InputMan>);

    static inline Event<> DoOnKeyDown_Escape;
    static inline Event<> DoOnAnyKeyDown;
    static inline const engine::FreshStart::Keep atLaunch{DoOnKeyDown_Escape, DoOnAnyKeyDown};

protected:
    void Update() override;
};

}  // namespace Vostrel
