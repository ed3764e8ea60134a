#pragma once

#include "engine/engine.h"

class EventPopupController;

// An information bubble of an event popup, shown and hidden by its buttons; showing one hides the others.
class EventPopupMsgInfor : public Component {
    COMPONENT(EventPopupMsgInfor, Component);

    void Toggle();

    int bubbleId = 0;
    Ref<Button> inforButton;
    Ref<Button> bubbleButton;
    Ref<Node> bubbleObj;
    Ref<EventPopupController> evtController;

protected:
    void Awake() override;
};
