/*
 * Passes flips, skin, animation and time scale on to the skeleton of the same node. The skeleton
 * is looked up on each call, so the setters do nothing while there is none. Start subscribes Event
 * to the skeleton's key events.
 */
#include "foundation/skeletons/setup_animation.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(SetupAnimation);

void SetupAnimation::Start() {
    if (const Ref<Skeleton> skeleton = MySkeleton()) skeleton->keyEvent.Add(this, &SetupAnimation::Event);
}

void SetupAnimation::SetFlipX(bool value) {
    if (const Ref<Skeleton> skeleton = MySkeleton()) skeleton->flipX = value;
}

void SetupAnimation::SetFlipY(bool value) {
    if (const Ref<Skeleton> skeleton = MySkeleton()) skeleton->flipY = value;
}

void SetupAnimation::SetSkin(const std::string& nameSkin) {
    if (const Ref<Skeleton> skeleton = MySkeleton()) skeleton->SetSkin(nameSkin);
}

void SetupAnimation::SetAnimation(const std::string& name, bool loop) {
    const Ref<Skeleton> skeleton = MySkeleton();
    // The qualified name bypasses any override of ResetAnimation in a subclass.
    if (skeleton && skeleton->CurrentName() != name) SetupAnimation::ResetAnimation(name, loop);
}

void SetupAnimation::ResetAnimation(const std::string& name, bool loop) {
    const Ref<Skeleton> skeleton = MySkeleton();
    // Restarts the animation even if it is the current one; an empty name or a skeleton without
    // data is ignored.
    if (!name.empty() && skeleton && skeleton->Data()) skeleton->Play(name, loop);
}

void SetupAnimation::SetTimeScale(float timeScale) {
    if (const Ref<Skeleton> skeleton = MySkeleton()) skeleton->timeScale = timeScale;
}

float SetupAnimation::GetTimeScale() {
    const Ref<Skeleton> skeleton = MySkeleton();
    return skeleton ? skeleton->timeScale : -1;
}

}  // namespace Qavi::Tools
