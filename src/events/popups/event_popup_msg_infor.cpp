/*
 * Both buttons call Toggle, which hides an open bubble without telling anyone, or shows a closed
 * one and reports its bubbleId to evtController when that is set.
 */
#include "events/popups/event_popup_msg_infor.h"

#include "events/popups/event_popup_controller.h"

COMPONENT_FIELDS(EventPopupMsgInfor, bubbleId, inforButton, Optional(bubbleButton), bubbleObj);

void EventPopupMsgInfor::Awake() {
    inforButton->onClick.Add(this, &EventPopupMsgInfor::Toggle);
    if (bubbleButton) bubbleButton->onClick.Add(this, &EventPopupMsgInfor::Toggle);
}

void EventPopupMsgInfor::Toggle() {
    if (bubbleObj->IsActiveSelf()) return bubbleObj->SetActive(false);
    bubbleObj->SetActive(true);
    if (evtController) evtController->OnClickMsgInfor(bubbleId);
}
