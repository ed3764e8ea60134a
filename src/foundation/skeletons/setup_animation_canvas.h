#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// The base of the animated rewards: drives the skeleton on its node, if there is one, and remembers in it what it was
// last told to wear and play.
class SetupAnimationCanvas : public Component {
    COMPONENT(SetupAnimationCanvas, Component);

    virtual void InitEvent();
    virtual void SetTimeScale(float value);
    virtual void SetSkin(const std::string& name);
    // Does nothing when it names the animation that was asked for last.
    virtual void SetAnimation(const std::string& name, bool loop);
    // The same, with lines in the log.
    virtual void SetAnimation2(const std::string& name, bool loop);
    // Starts the skeleton afresh.
    virtual void ResetAnimation(const std::string& name, bool loop);

    Ref<Skeleton> MySkeletonGraphic() const { return GetComponent<Skeleton>(); }

protected:
    void Start() override { InitEvent(); }
    // An animation's named event.
    virtual void Event(TrackEntry& /*entry*/, const std::string& /*name*/) {}
};

}  // namespace Qavi::Tools
