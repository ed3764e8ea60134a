/*
 * Counts down a period whose end moment is stored under the key, so it goes on across restarts.
 * Init starts a first period or picks up the stored one, and Update then takes frame time off
 * countDownTime while isRun is set. The end moment is stored again only by a reset or
 * RunRemainingTime.
 */
#include "foundation/countdowns/count_down_over_time.h"

#include "foundation/time/time_units.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(CountDownOverTime, key, timeInit, type, Optional(txtShow));

void CountDownOverTime::Init(std::string_view newKey, float newTimeInit, TimeType newType) {
    if (!newKey.empty()) key = newKey;
    if (newTimeInit > 0) timeInit = newTimeInit;
    if (newType != TimeType::None) type = newType;
    // Without a key nothing is stored and the flags stay as they are.
    if (key.empty()) return;

    if (Prefs::HasKey(key)) {
        NextTimeInit();
    } else {
        FirstInit();
    }
    isDone = false;
    isRun = true;
}

void CountDownOverTime::FirstInit() {
    StoreEndMoment(key, Period());
    countDownTime = SinceEndMoment(key).Abs().WholeSeconds();
}

void CountDownOverTime::NextTimeInit() {
    const TimeSpan stepTime = SinceEndMoment(key);
    if (stepTime <= TimeSpan()) {
        countDownTime = stepTime.Abs().WholeSeconds();
        return;
    }
    if (Period() <= 0) return;
    // Set first, because a listener goes on with RunRemainingTime.
    remainingTime = std::fmod(stepTime.TotalSeconds(), Period());
    // With a period of 60 s and 150 s gone since the end, the event carries 2 and remainingTime is
    // 30. If no listener changes a countDownTime of zero, the next Update raises
    // eventDoneCountDown.
    eventDoneCountDownTimeOut.Raise(TruncateToInt(stepTime.TotalSeconds() / Period()));
}

void CountDownOverTime::RunRemainingTime() {
    countDownTime = remainingTime;
    StoreEndMoment(key, countDownTime);
}

void CountDownOverTime::ResetTime(float timeDelay) {
    StartRoutine(ResetRoutine(timeDelay));
}

Routine CountDownOverTime::ResetRoutine(float timeDelay) {
    co_await WaitSeconds(timeDelay);
    // The old countdown runs on during the delay, and Period is read after it, so changes made
    // meanwhile count.
    countDownTime = Period();
    StoreEndMoment(key, countDownTime);
    if (txtShow) txtShow->SetActive(true);
    isDone = false;
    isRun = true;
}

int CountDownOverTime::GetTime(TimeType unit) const {
    switch (unit) {
        case TimeType::Day:
            return left_.day;
        case TimeType::Hours:
            return left_.hours;
        case TimeType::Minutes:
            return left_.minutes;
        case TimeType::Seconds:
            return left_.seconds;
        default:
            return -1;
    }
}

void CountDownOverTime::Update() {
    if (!isRun) return;
    if (countDownTime > 0) {
        countDownTime -= Clock::DeltaTime();
        left_ = TimeLeft(countDownTime);
        // left_ is already split here, so GetTime works without a label.
        if (!txtShow) return;
        txtShow->SetText(left_.day < 1 ? left_.ClockText()
                                       : Format("{}{} {:02}{} {:02}\"", left_.day, TimeUnits::Day(), left_.hours,
                                                TimeUnits::Hour(), left_.minutes));
    } else if (!isDone) {
        // Set before the event, so that a listener calling Init is not overruled.
        isDone = true;
        isRun = false;
        eventDoneCountDown.Raise();
    }
}

}  // namespace Qavi::Tools
