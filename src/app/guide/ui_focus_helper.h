#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The dark layer with which tutorials point at things.
class UIFocusHelper : public SingletonPersistent<UIFocusHelper> {
    COMPONENT(UIFocusHelper, SingletonPersistent<UIFocusHelper>);

    void HideForcus();
};
