/*
 * Runs a popup's button on the map: a tap opens the popup, and a countdown shows the time left.
 * Init reads the deadline and starts a timer that calls Refresh every second, which updates the
 * text and hides the button once the time is up.
 */
#include "events/popups/event_popup_map_button.h"

#include "data/rules/game_utils.h"
#include "events/popups/event_popup_opener.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"

COMPONENT_FIELDS(EventPopupMapButton, txtTimer, button);

void EventPopupMapButton::Awake() {
    button->onClick.Add(this, &EventPopupMapButton::OnClickButton);
}

void EventPopupMapButton::Init(const std::shared_ptr<EventPopupData>& popup) {
    data = popup;
    EventPopupCondition* condition = data ? data->ParseCondition() : nullptr;
    if (!parsedDateTime && condition && !condition->count_down_to.empty()) {
        if (!DateTimeUtils::TryParseExactFormat(condition->count_down_to, eventDateTime)) {
            // An unreadable deadline becomes the earliest date, so the first Refresh hides the
            // button.
            eventDateTime = DateTime::MinValue();
        }
        parsedDateTime = true;
    }
    timeSpanEventLeft = eventDateTime - TimeUtils::GetStableServerTime();
    // Without a countdown no timer starts, and Refresh does not touch the button.
    if (parsedDateTime && !timer_.IsRunning()) {
        timer_ =
            MonoExtensions::InvokeRepeatingSafe(this, [this] { Refresh(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    }
}

void EventPopupMapButton::Refresh() {
    timeSpanEventLeft = eventDateTime - TimeUtils::GetStableServerTime();
    const int left = timeSpanEventLeft.WholeSeconds();
    txtTimer->SetText(GameUtils::GetTimeStringMapBtn(std::max(left, 0)));
    // Visibility follows the exact time: 0.4 seconds left still shows the button, 0 hides it.
    node().SetActive(timeSpanEventLeft.TotalSeconds() > 0);
}

void EventPopupMapButton::OnClickButton() {
    EventPopupOpener::OpenByTap(data);
}

void EventPopupMapButton::HideAndStopCountDown() {
    timer_.Stop();
    Destroy(node());
}
