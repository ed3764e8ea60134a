/*
 * Runs a list of countdowns, each stored in one of two ways. With runOffGame the end moment under
 * keyName decides, so time away counts; otherwise the span under SpanKey does, and Step saves it
 * anew each time. Init goes through the list in a routine, resetting entries without a stored key
 * and then resuming them. CountDowUpdate steps the running ones until they raise DoneCountDown.
 */
#include "foundation/countdowns/count_down_times.h"

#include "foundation/time/time_units.h"

namespace Qavi::Tools {
namespace {

constexpr float kSecondsBetweenInits = 0.2f;

// Holds the time that is left, negated, for an entry that runs only while the game does.
std::string SpanKey(const CountDown& entry) {
    return entry.keyName + "On";
}

// Negative while there is time left.
TimeSpan SinceEnd(const CountDown& entry) {
    // Both sources use one sign, so callers just compare with zero: 30 s left reads as -30 s.
    return entry.runOffGame ? SinceEndMoment(entry.keyName) : TimeSpan::Parse(Prefs::GetString(SpanKey(entry)));
}

void ShowLabel(const CountDown& entry, bool shown) {
    if (entry.txtCountDownTime) entry.txtCountDownTime->SetActive(shown);
}

void ShowTimeLeft(CountDown& entry) {
    const TimeLeft& left = entry.left = TimeLeft(entry.countDownTime);
    entry.txtCountDownTime->SetText(
        left.day < 1 ? left.ClockText()
                     : Format("{}{} {:02}{}", left.day, TimeUnits::Day(), left.hours, TimeUnits::Hour()));
}

}  // namespace

COMPONENT_FIELDS(CountDownTimes, countDowns);

void CountDownTimes::Init(bool runOffGame) {
    StartRoutine(InitRoutine(runOffGame));
}

Routine CountDownTimes::InitRoutine(bool runOffGame) {
    for (int id = 0; id < Count(countDowns); ++id) {
        if (!Prefs::HasKey(countDowns[id].keyName)) ResetTime(id);
        co_await WaitSeconds(kSecondsBetweenInits);
        // The list may have shrunk during the wait.
        if (IsIndexIn(countDowns, id)) Resume(id, runOffGame);
    }
}

void CountDownTimes::Resume(int id, bool runOffGame) {
    CountDown& entry = countDowns[id];
    Log::Info(Format("pos= {}/ format= {}", id, Prefs::GetString(entry.keyName)));
    const TimeSpan sinceEndMoment = SinceEndMoment(entry.keyName);
    entry.runOffGame = runOffGame;
    // The first time an entry stops counting time away, its span is seeded from the end moment.
    // Later the stored span wins, so time away is not taken off.
    if (!runOffGame && !Prefs::HasKey(SpanKey(entry))) SetTimePauseOrQuitGame(id, sinceEndMoment);

    entry.stepTime = SinceEnd(entry);
    // A span of exactly zero is not done yet: countDownTime becomes 0 and the next Step raises the
    // event.
    entry.isDone = entry.stepTime > TimeSpan();
    entry.isRun = true;
    ShowLabel(entry, !entry.isDone);
    if (entry.isDone) {
        entry.DoneCountDown.Raise();
    } else {
        entry.countDownTime = -entry.stepTime.WholeSeconds();
    }
}

void CountDownTimes::CountDowUpdate() {
    for (int id = 0; id < Count(countDowns); ++id) {
        if (countDowns[id].isRun) Step(id);
    }
}

void CountDownTimes::Step(int id) {
    CountDown& entry = countDowns[id];
    // Judged before time is taken off, so the end comes a step after the time runs out: 0.01 s
    // left and a 0.02 s frame give -0.01 s now and the event on the next step.
    const bool endsNow = entry.countDownTime <= 0 && !entry.isDone;
    if (entry.countDownTime > 0) {
        entry.countDownTime -= Clock::DeltaTime();
        ShowTimeLeft(entry);
    }
    if (!entry.runOffGame) {
        // Only a span above zero reads as ended, so an entry that stops right on zero stores the least there is.
        const TimeSpan span = TimeSpan::FromSeconds(-entry.countDownTime);
        SetTimePauseOrQuitGame(id, entry.countDownTime > 0 ? span : std::max(span, TimeSpan(1)));
    }
    if (!endsNow) return;

    ShowLabel(entry, false);
    entry.isDone = true;
    entry.isRun = false;
    // Raised last, once the flags are settled, so a restart by a listener is not overwritten.
    entry.DoneCountDown.Raise();
}

void CountDownTimes::ResetAllTime(float timeDelay) {
    if (!countDowns.empty()) StartRoutine(ResetAllRoutine(timeDelay));
}

Routine CountDownTimes::ResetAllRoutine(float timeDelay) {
    co_await WaitSeconds(timeDelay);
    for (int id = 0; id < Count(countDowns); ++id) {
        ResetTime(id);
        // ResetTime leaves isRun alone, so stopped entries are started here.
        countDowns[id].isRun = true;
    }
}

void CountDownTimes::ResetTime(int id) {
    if (!IsIndexIn(countDowns, id)) return;
    CountDown& entry = countDowns[id];
    entry.countDownTime = entry.initTime * GetTimeFactor(entry.type);
    entry.isDone = false;
    // Only the end moment is stored here; the span of an entry that pauses with the game follows
    // at its next Step.
    StoreEndMoment(entry.keyName, entry.countDownTime);
    ShowLabel(entry, true);
}

void CountDownTimes::SetInitTime(int id, float value, TimeType type) {
    if (!IsIndexIn(countDowns, id)) return;
    // Takes effect at the next ResetTime; the time now running is untouched.
    countDowns[id].initTime = value;
    if (type != TimeType::None) countDowns[id].type = type;
}

void CountDownTimes::SetKeyName(int index, std::string_view key) {
    // Values stored under the old key are not moved to the new one.
    if (IsIndexIn(countDowns, index)) countDowns[index].keyName = Strings::Trim(key);
}

bool CountDownTimes::GetDoneWithIndex(int id) {
    // Asks the stored times and not isDone, so with runOffGame it can be true before Step has
    // raised the event.
    return IsIndexIn(countDowns, id) && SinceEnd(countDowns[id]) > TimeSpan();
}

double CountDownTimes::GetCurrentTotalSeconds(int index) {
    if (!IsIndexIn(countDowns, index)) return 0;
    // The split of the last step, which the labels show, not the time left since.
    const TimeLeft& left = countDowns[index].left;
    Log::Info("===================> Count down time= " + Strings::ToString(countDowns[index].countDownTime));
    Log::Info(
        Format("COUNT DOWN TIMES CURRENT=====>{}d/ {}h/ {}m/ {}s", left.day, left.hours, left.minutes, left.seconds));
    return TimeSpan(left.day, left.hours, left.minutes, left.seconds).TotalSeconds();
}

void CountDownTimes::SetDone(int index) {
    if (!IsIndexIn(countDowns, index)) return;
    CountDown& entry = countDowns[index];
    ShowLabel(entry, true);
    ShowTimeLeft(entry);
    entry.isRun = false;
    entry.runOffGame = false;
}

void CountDownTimes::SetTimePauseOrQuitGame(int id, TimeSpan value) {
    if (IsIndexIn(countDowns, id)) Prefs::SetString(SpanKey(countDowns[id]), value.ToString());
}

}  // namespace Qavi::Tools
