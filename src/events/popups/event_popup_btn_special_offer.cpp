/*
 * Joins a tap on the button to OpenByTap, passing the popup last given to Init; while `data` is
 * null the tap is ignored.
 */
#include "events/popups/event_popup_btn_special_offer.h"

#include "events/popups/event_popup_opener.h"

COMPONENT_FIELDS(EventPopupBtnSpecialOffer, btnEventPopup);

void EventPopupBtnSpecialOffer::Awake() {
    btnEventPopup->onClick.Add(this, &EventPopupBtnSpecialOffer::OnClick);
}

void EventPopupBtnSpecialOffer::Init(const std::shared_ptr<EventPopupData>& popup) {
    Log::Info("EventPopupBtnSpecialOffer Init");
    data = popup;
}

void EventPopupBtnSpecialOffer::OnClick() {
    if (data) EventPopupOpener::OpenByTap(data);
}
