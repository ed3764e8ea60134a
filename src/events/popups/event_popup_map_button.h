#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_data.h"

// An event popup's button on the map.
class EventPopupMapButton : public Component {
    COMPONENT(EventPopupMapButton, Component);

    void Init(const std::shared_ptr<EventPopupData>& popup);
    void HideAndStopCountDown();
};
