#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/playhead.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

struct ClipSet;

/// Plays keyframe clips on its node and the nodes below; docs/animation.md has the format and the stock clips.
///
///     <Image sprite="common/gift" script="Animator" play="wiggle"/>
///     <Node script="Animator" clips="reward_window"> ... </Node>
///
/// Clips work on top of where the template or code puts a node, and are undone when the animator is disabled.
/// The stock clips can be played by every animator.
class Animator : public Component {
    COMPONENT(Animator, Component);

    /// A file of assets/skeletons/clips/.
    std::string clips;
    /// Plays whenever the animator is enabled; by default the file's own first clip, and "none" for nothing.
    std::string play;
    float speed = 1;
    /// How long the clip that plays on enabling waits at its first frame.
    float delay = 0;
    bool realTime = true;

    /// A clip's named event.
    Event<const std::string&> keyEvent;
    /// With the clip's name, at the end of a single run and of every loop.
    Event<const std::string&> completed;

    /// Plays a clip from its start, also when it is playing already. An unknown name throws.
    void Play(std::string_view clip);
    /// Plays the clip that the file gives this trigger, or the clip of that name. An unknown trigger does nothing.
    void SetTrigger(const std::string& trigger);
    /// A trigger that holds: switching it off again goes back to the clip that plays on enabling.
    void SetBool(const std::string& trigger, bool on);
    /// Ends the clip and undoes it.
    void Stop();
    bool HasClip(std::string_view clip);
    /// The clip that plays or holds its last frame; empty when there is none.
    std::string CurrentClip() const;
    bool IsPlaying() const;

    void OnTemplateLoaded() override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // A channel of a node that the clip drives: the value it would have without the clip, and the one last written.
    struct Driven {
        Ref<Node> node;
        const Track* track = nullptr;
        float rest = 0;
        float written = 0;
    };

    const ClipSet& OwnClips();
    std::shared_ptr<const ClipSet> SetWith(std::string_view clip);
    std::string FirstClip();
    std::string ClipFor(const std::string& trigger);
    void PlayFirst();
    void Show();

    std::shared_ptr<const ClipSet> ownClips_;
    std::shared_ptr<const ClipSet> playingSet_;
    const Animation* clip_ = nullptr;
    std::vector<Driven> driven_;
    Playhead playhead_;
    float time_ = 0;
};

}  // namespace engine
