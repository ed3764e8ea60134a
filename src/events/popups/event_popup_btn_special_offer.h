#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_data.h"

// A button that opens one popup's offer. Nothing gives it a popup yet, so a tap does nothing.
class EventPopupBtnSpecialOffer : public Component {
    COMPONENT(EventPopupBtnSpecialOffer, Component);

    void Init(const std::shared_ptr<EventPopupData>& popup);
    void OnClick();

    Ref<Button> btnEventPopup;
    std::shared_ptr<EventPopupData> data;

protected:
    void Awake() override;
};
