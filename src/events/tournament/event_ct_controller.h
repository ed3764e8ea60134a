#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The tournaments' buttons on the map.
class EventCTController : public Singleton<EventCTController> {
    COMPONENT(EventCTController, Singleton<EventCTController>);

    void CreatListBtn();
    void HideAllButton();
    void CheckAutoShowPopupEvent(int eventId, const Action& onShow, const Action& onHideCallBack);
};
