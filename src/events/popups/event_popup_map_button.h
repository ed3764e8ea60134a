#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "events/popups/event_popup_data.h"

// An event popup's button on the map, with the time left to the popup's end.
class EventPopupMapButton : public Component {
    COMPONENT(EventPopupMapButton, Component);

    void Init(const std::shared_ptr<EventPopupData>& popup);
    void HideAndStopCountDown();
    void OnClickButton();

    Ref<Text> txtTimer;
    Ref<Button> button;
    std::shared_ptr<EventPopupData> data;
    bool parsedDateTime = false;
    DateTime eventDateTime;
    TimeSpan timeSpanEventLeft;
    bool needCountDown = false;

protected:
    void Awake() override;

private:
    void Refresh();

    RoutineHandle timer_;
};
