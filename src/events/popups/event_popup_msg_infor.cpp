#include "events/popups/event_popup_msg_infor.h"

#include "events/popups/event_popup_controller.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(EventPopupMsgInfor, bubbleId, inforButton, Optional(bubbleButton), bubbleObj);

void EventPopupMsgInfor::Awake() {
    WireButton(inforButton, this, &EventPopupMsgInfor::Toggle);
    if (bubbleButton) WireButton(bubbleButton, this, &EventPopupMsgInfor::Toggle);
}

void EventPopupMsgInfor::Toggle() {
    if (bubbleObj->IsActiveSelf()) return bubbleObj->SetActive(false);
    bubbleObj->SetActive(true);
    if (evtController) evtController->OnClickMsgInfor(bubbleId);
}
