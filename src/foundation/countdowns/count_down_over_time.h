#pragma once

#include "foundation/countdowns/time_left.h"

namespace Qavi::Tools {

// A repeating countdown that tells, on a restart, how many whole periods have passed since it ended.
class CountDownOverTime : public Component {
    COMPONENT(CountDownOverTime, Component);

    // An empty key, a time that is not positive and None each keep what was set.
    virtual void Init(std::string_view newKey, float newTimeInit, TimeType newType);
    // Goes on with the part of a period that Init found left over.
    virtual void RunRemainingTime();
    virtual void ResetTime(float timeDelay);
    // One part of the time that is left, from days to seconds; -1 for any other unit.
    int GetTime(TimeType unit) const;
    float GetTimeFactor() const { return Tools::GetTimeFactor(type); }

    std::string key;
    float timeInit = 0;
    TimeType type{};
    Ref<Text> txtShow;
    Event<> eventDoneCountDown;
    Event<int> eventDoneCountDownTimeOut;

    bool isDone = false;
    bool isRun = false;
    double countDownTime = 0;
    double remainingTime = 0;

protected:
    void Update() override;

private:
    float Period() const { return GetTimeFactor() * timeInit; }
    void FirstInit();
    void NextTimeInit();
    Routine ResetRoutine(float timeDelay);

    TimeLeft left_;
};

}  // namespace Qavi::Tools
