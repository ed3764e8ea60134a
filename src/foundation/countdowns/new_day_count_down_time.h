#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// Counts down to local midnight, and raises an event once a calendar day.
class NewDayCountDownTime : public Component {
    COMPONENT(NewDayCountDownTime, Component);

    virtual void SetKey(std::string key) { Key = std::move(key); }
    void Init();
    bool CheckNewDay();
    void TimeCountDown();

    // The preference that holds the last day seen.
    std::string Key;
    // Without it the day is checked only when the component is enabled.
    bool isShowTime = false;
    Ref<Text> txtShowTime;
    Event<> EventNewDay;

protected:
    void OnEnable() override;
    void Update() override;

private:
    double timeTotal_ = 0;
};

}  // namespace Qavi::Tools
