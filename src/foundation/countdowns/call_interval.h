#pragma once

#include "engine/engine.h"
#include "foundation/countdowns/tween_tag.h"

// Runs an action at most once in an interval of real time. A call that comes too early is made again when it is due.
class CallInterval : public Object {
public:
    // Returns whether it did its work; if not, the interval does not begin.
    using BoolAction = std::function<bool()>;

    // Retries are tweens with the given tag, so they pause and end with it.
    CallInterval(float interval, TWEEN_TAG::Value tag, BoolAction action);

    float Interval() const { return interval_; }
    void SetInterval(float interval);

    // -1 when the action did its work, 0 when it declined, and else the seconds since it last did.
    float Call();
    void Reset() { last_ = -std::numeric_limits<float>::max(); }

private:
    BoolAction action_;
    TWEEN_TAG::Value tag_;
    float interval_ = 1;
    double last_ = 0;
};
