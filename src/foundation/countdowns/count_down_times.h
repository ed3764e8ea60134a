#pragma once

#include "foundation/countdowns/time_left.h"

namespace Qavi::Tools {

// One entry of CountDownTimes.
struct CountDown {
    std::string keyName;
    TimeType type{};
    // Whether time passes while the game is closed.
    bool runOffGame = false;
    float initTime = 0;
    Ref<Text> txtCountDownTime;
    FIELDS(keyName, type, runOffGame, initTime, txtCountDownTime);

    bool isRun = false;
    bool isDone = false;
    double countDownTime = 0;
    TimeLeft left;
    TimeSpan stepTime;
    Event<> DoneCountDown;
};

// Runs countdown labels on game time, and keeps them across restarts. An index outside the list is ignored.
class CountDownTimes : public Component {
    COMPONENT(CountDownTimes, Component);

    // Takes up the stored times, an entry every 0.2 s. One that has ended raises its event again.
    virtual void Init(bool runOffGame);
    virtual void ResetAllTime(float timeDelay);
    // Does not start an entry that stands still.
    virtual void ResetTime(int id);
    // None keeps the entry's unit.
    virtual void SetInitTime(int id, float value, TimeType type);
    virtual void SetKeyName(int index, std::string_view key);
    virtual bool GetDoneWithIndex(int id);
    virtual double GetCurrentTotalSeconds(int index);
    // Stops the entry where it is, without ending it.
    virtual void SetDone(int index);
    void SetTimePauseOrQuitGame(int id, TimeSpan value);

    std::vector<CountDown> countDowns;

protected:
    void Update() override { CountDowUpdate(); }
    virtual void CountDowUpdate();

private:
    Routine InitRoutine(bool runOffGame);
    Routine ResetAllRoutine(float timeDelay);
    void Resume(int id, bool runOffGame);
    void Step(int id);
};

}  // namespace Qavi::Tools
