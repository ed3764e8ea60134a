#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The special event's button on the map.
class SpecialEventController : public Singleton<SpecialEventController> {
    COMPONENT(SpecialEventController, Singleton<SpecialEventController>);

    void OnClickBtnEvent(const Action& onHide = {});
};
