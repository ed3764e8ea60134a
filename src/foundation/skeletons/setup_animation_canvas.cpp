/*
 * Drives the node's skeleton and uses the skeleton's own skin and animation fields as the record
 * of the last request. SetAnimation skips a name that matches the record, while ResetAnimation
 * rebuilds the skeleton and plays regardless of it.
 */
#include "foundation/skeletons/setup_animation_canvas.h"

namespace Qavi::Tools {
namespace {

void StartAnimation(Skeleton& skeleton, const std::string& name, bool loop) {
    if (skeleton.Data()) skeleton.Play(name, loop);
    // The name is recorded even when there is no data to play, and from then on SetAnimation takes
    // it as already asked for.
    skeleton.animation = name;
}

}  // namespace

COMPONENT_FIELDS(SetupAnimationCanvas);

void SetupAnimationCanvas::InitEvent() {
    const Ref<Skeleton> skeleton = MySkeletonGraphic();
    if (!skeleton) return;
    // ResetAnimation may have subscribed before Start does.
    skeleton->keyEvent.Remove(this, &SetupAnimationCanvas::Event);
    skeleton->keyEvent.Add(this, &SetupAnimationCanvas::Event);
}

void SetupAnimationCanvas::SetTimeScale(float value) {
    if (const Ref<Skeleton> skeleton = MySkeletonGraphic()) skeleton->timeScale = value;
}

void SetupAnimationCanvas::SetSkin(const std::string& name) {
    const Ref<Skeleton> skeleton = MySkeletonGraphic();
    if (!skeleton || skeleton->skin == name) return;
    skeleton->SetSkin(name);
    skeleton->SetToSetupPose();
    skeleton->skin = name;
}

void SetupAnimationCanvas::SetAnimation(const std::string& name, bool loop) {
    const Ref<Skeleton> skeleton = MySkeletonGraphic();
    if (skeleton && !name.empty() && name != skeleton->animation) StartAnimation(*skeleton, name, loop);
}

void SetupAnimationCanvas::SetAnimation2(const std::string& name, bool loop) {
    const Ref<Skeleton> skeleton = MySkeletonGraphic();
    if (!skeleton || name.empty()) return;
    // CurrentName is what the track plays, and the animation field is what was last requested. The
    // first match is logged as an error, the second returns silently.
    if (skeleton->CurrentName() == name) return Log::Error("SetAnimation2 isPlayingAnim " + name);
    if (name == skeleton->animation) return;
    Log::Info("==============> anim name: " + name);
    StartAnimation(*skeleton, name, loop);
}

void SetupAnimationCanvas::ResetAnimation(const std::string& name, bool loop) {
    const Ref<Skeleton> skeleton = MySkeletonGraphic();
    if (!skeleton || name.empty()) return;
    skeleton->Initialize(true);
    // InitEvent removes the handler before adding it, so repeated resets do not make Event run
    // twice.
    InitEvent();
    StartAnimation(*skeleton, name, loop);
}

}  // namespace Qavi::Tools
