#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// Drives the skeleton on its node, if there is one.
class SetupAnimation : public Component {
    COMPONENT(SetupAnimation, Component);

    virtual void SetFlipX(bool value);
    virtual void SetFlipY(bool value);
    virtual void SetSkin(const std::string& nameSkin);
    // Leaves an animation alone that is playing already.
    virtual void SetAnimation(const std::string& name, bool loop);
    virtual void ResetAnimation(const std::string& name, bool loop);
    virtual void SetTimeScale(float timeScale);
    // -1 without a skeleton.
    virtual float GetTimeScale();

protected:
    void Start() override;
    // An animation's named event.
    virtual void Event(TrackEntry& /*entry*/, const std::string& /*name*/) {}

    Ref<Skeleton> MySkeleton() const { return GetComponent<Skeleton>(); }
};

}  // namespace Qavi::Tools
