/*
 * Enabling the component measures the seconds left to local midnight and compares today with the
 * stored day. While a label is shown, each frame lowers that figure, and at zero both steps run
 * again.
 */
#include "foundation/countdowns/new_day_count_down_time.h"

#include "foundation/countdowns/time_left.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(NewDayCountDownTime, Key, isShowTime, Optional(txtShowTime));

void NewDayCountDownTime::OnEnable() {
    Init();
    CheckNewDay();
}

void NewDayCountDownTime::Update() {
    if (isShowTime) TimeCountDown();
}

void NewDayCountDownTime::Init() {
    // At 22:30:00 this gives 5400.
    timeTotal_ = (TimeSpan(24, 0, 0) - DateTime::Now().TimeOfDay()).TotalSeconds();
}

bool NewDayCountDownTime::CheckNewDay() {
    const int today = DateTime::Now().DayOfYear();
    if (Prefs::GetInt(Key) == today) return false;
    // The day is stored before the event goes out, so a handler that calls this again gets false.
    Prefs::SetInt(Key, today);
    EventNewDay.Raise();
    return true;
}

void NewDayCountDownTime::TimeCountDown() {
    if (!txtShowTime) return;
    if (timeTotal_ <= 0) {
        Init();
        CheckNewDay();
        return;
    }
    timeTotal_ -= Clock::DeltaTime();
    txtShowTime->SetText(TimeLeft(timeTotal_).ClockText());
}

}  // namespace Qavi::Tools
