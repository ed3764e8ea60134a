#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_data.h"

enum class POPUP_SHOW_TYPE;

// The window of an event popup.
class EventPopupController : public Component {
    COMPONENT(EventPopupController, Component);

    void Init(const std::shared_ptr<EventPopupData>& popup, POPUP_SHOW_TYPE showType);

    Action onCloseNotBuy;
};
