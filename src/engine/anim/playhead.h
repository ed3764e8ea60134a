#pragma once

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/callback.h"

namespace engine {

/// Reports, in order and once each, the events and ends that an animation passes, however long the step.
class Playhead {
public:
    /// Moves on to `time`, which counts on through the loops. A loop, or the single run, lasts `end` seconds.
    void MoveTo(float time, const Animation& animation, float end, bool loop,
                const Callback<const std::string&>& onEvent, const Action& onEnd);
    /// Jumps without reporting, if `time` lies behind the playhead.
    void RewindTo(float time);

private:
    // Before the start, so that an event at time 0 is still ahead.
    float reached_ = -1;
};

}  // namespace engine
