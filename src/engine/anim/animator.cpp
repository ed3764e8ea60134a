/*
 * Plays clips on an animator's nodes by combining each frame's values with those the nodes have at
 * rest. Play finds the clip, stops the old one and notes the rest values; LateUpdate advances the
 * time, shows the frame and raises events; Stop puts the rest values back. Each driven channel
 * remembers the value last written, so that changes by other code can be told apart and kept.
 * Clips come from the animator's own file or from the "stock" one, and loaded files are shared
 * between animators.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/io/resources.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"

namespace engine {

/// One file of assets/skeletons/clips/.
struct ClipSet {
    AnimationSet animations;
    /// The node that each target number stands for; the empty name is the animator's own.
    std::vector<std::string> targets;
    std::map<std::string, std::string> triggers;
    std::string start;
};

namespace {

ClipSet ReadClips(const Json& json) {
    ClipSet set;
    // The number is the index of the name just added. Numbers are not reused, so tracks copied by
    // "from" still lead to the right node.
    set.animations.Read(json["animations"], [&](const std::string& name) {
        set.targets.push_back(name);
        return static_cast<int>(set.targets.size()) - 1;
    });
    for (const auto& [trigger, clip] : json["triggers"].Members()) set.triggers[trigger] = clip.AsString();
    if (json.Has("start")) {
        set.start = json["start"].AsString();
    } else if (!set.animations.All().empty()) {
        set.start = set.animations.All().front().name;
    }
    return set;
}

std::shared_ptr<const ClipSet> LoadClips(const std::string& name) {
    // A file is read once and then shared. If reading throws, the entry stays null, so the next
    // call tries again.
    static std::map<std::string, std::shared_ptr<const ClipSet>> cache;
    std::shared_ptr<const ClipSet>& set = cache[name];
    if (set) return set;
    try {
        const Asset asset = Resources::Find(AssetKind::Skeleton, "clips/" + name);
        if (!asset) throw Error("there is no such file");
        return set = std::make_shared<ClipSet>(ReadClips(Json::Parse(asset.Read())));
    } catch (const std::exception& error) {
        throw Error(Format("Clips \"{}\": {}", name, error.what()));
    }
}

Ref<Node> FindTarget(Node& root, const std::string& name) {
    if (name.empty()) return root;
    const Ref<Node> target = name.find('/') == std::string::npos ? root.FindDeep(name) : root.Find(name);
    if (!target) throw Error(Format("A clip of {} moves \"{}\", which is not below it", root.Path(), name));
    return target;
}

float& ColorChannel(Node& node, Channel channel) {
    Color& color = node.GetComponent<Graphic>()->color;
    if (channel == Channel::ColorAlpha) return color.a;
    return channel == Channel::Red ? color.r : channel == Channel::Green ? color.g : color.b;
}

float ReadChannel(Node& node, Channel channel) {
    switch (channel) {
        case Channel::X:
            return node.AnchoredPosition().x;
        case Channel::Y:
            return node.AnchoredPosition().y;
        case Channel::Rot:
            return node.LocalRotation();
        case Channel::ScaleX:
            return node.LocalScale().x;
        case Channel::ScaleY:
            return node.LocalScale().y;
        case Channel::Alpha:
            // Even reading adds a missing CanvasGroup, so playing an alpha track can change which
            // components a node has.
            return node.GetOrAddComponent<CanvasGroup>()->alpha;
        case Channel::Fill:
            return node.GetComponent<Image>()->FillAmount();
        case Channel::Active:
            return node.IsActiveSelf() ? 1 : 0;
        default:
            // Only the colour channels may get here: callers skip Sprite, which has no number to
            // read from a node.
            return ColorChannel(node, channel);
    }
}

void WriteChannel(Node& node, Channel channel, float value) {
    switch (channel) {
        case Channel::X:
            return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
        case Channel::Y:
            return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
        case Channel::Rot:
            return node.SetLocalRotation(value);
        case Channel::ScaleX:
            return node.SetLocalScale({value, node.LocalScale().y});
        case Channel::ScaleY:
            return node.SetLocalScale({node.LocalScale().x, value});
        case Channel::Alpha:
            node.GetOrAddComponent<CanvasGroup>()->alpha = value;
            return;
        case Channel::Fill:
            return node.GetComponent<Image>()->SetFillAmount(value);
        case Channel::Active:
            return node.SetActive(value != 0);
        default:
            ColorChannel(node, channel) = value;
    }
}

// Positions and angles are offsets from the rest, scales are factors, and the others replace it.
// With a rest of 100, a keyed x of 20 gives 120; with a rest of 2, a keyed scale of 1.5 gives 3.
float Combine(Channel channel, float rest, float keyed) {
    if (channel == Channel::X || channel == Channel::Y || channel == Channel::Rot) return rest + keyed;
    if (channel == Channel::ScaleX || channel == Channel::ScaleY) return rest * keyed;
    return keyed;
}

}  // namespace

COMPONENT_FIELDS(Animator, clips, play, speed, delay, realTime);

void Animator::Play(std::string_view clip) {
    // Looked up before stopping, so an unknown name throws while the current clip plays on.
    const std::shared_ptr<const ClipSet> set = SetWith(clip);
    if (!set) throw Error(Format("The animator of {} has no clip \"{}\"", node().Path(), clip));
    // Must come before the rest values are read below, or the old clip's last frame would be taken
    // for the rest.
    Stop();
    // Keeps the set alive, since clip_ and the driven tracks point into it.
    playingSet_ = set;
    clip_ = set->animations.Find(clip);
    time_ = 0;
    playhead_ = {};
    for (const Track& track : clip_->tracks) {
        const Ref<Node> target = FindTarget(node(), set->targets[track.target]);
        const float rest = track.channel == Channel::Sprite ? 0 : ReadChannel(*target, track.channel);
        driven_.push_back({target, &track, rest, rest});
    }
    Show();
}

// Unlike Play, this ignores a name that leads to no clip.
void Animator::SetTrigger(const std::string& trigger) {
    if (const std::string clip = ClipFor(trigger); HasClip(clip)) Play(clip);
}

// Turning on again does not restart the clip, and turning off acts only while the trigger's clip
// is still the current one, finished or not.
void Animator::SetBool(const std::string& trigger, bool on) {
    const bool isOn = CurrentClip() == ClipFor(trigger);
    if (on && !isOn) SetTrigger(trigger);
    if (!on && isOn) PlayFirst();
}

void Animator::Stop() {
    clip_ = nullptr;
    // The list is emptied first because switching a node on or off may run hooks that come back to
    // this animator.
    for (const Driven& driven : std::exchange(driven_, {})) {
        const Channel channel = driven.track->channel;
        if (!driven.node || channel == Channel::Sprite) continue;
        // A value that is no longer the one written belongs to other code and is left alone.
        if (ReadChannel(*driven.node, channel) == driven.written) WriteChannel(*driven.node, channel, driven.rest);
    }
}

bool Animator::HasClip(std::string_view clip) {
    return SetWith(clip) != nullptr;
}

std::string Animator::CurrentClip() const {
    return clip_ ? clip_->name : "";
}

// Also true during the delay, while time_ is below 0.
bool Animator::IsPlaying() const {
    return clip_ && (clip_->loop || time_ < clip_->duration);
}

void Animator::OnTemplateLoaded() {
    const std::string first = FirstClip();
    if (!first.empty() && !HasClip(first)) throw Error(Format("There is no clip \"{}\"", first));
}

void Animator::OnEnable() {
    if (clip_) return;
    PlayFirst();
    // Scaled by the speed, so that the wait is `delay` seconds at any positive speed: a delay of 2
    // at speed 0.5 starts at -1 and gains 0.5 a second.
    time_ = -delay * speed;
}

void Animator::LateUpdate() {
    if (!clip_) return;
    const Animation& clip = *clip_;
    // Taken before the time moves on, so the step that passes the end is still shown: with a
    // duration of 1, going from 0.98 to 1.01 shows the frame at 1.
    const bool wasPlaying = IsPlaying();
    const float time = time_ += speed * (realTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime());
    // A finished clip lets go of its nodes, which keep its last frame.
    if (wasPlaying) Show();
    if (time < 0) return;

    // A handler may stop the animator or play a clip, even the same one from 0. Comparing both
    // clip and time notices this, and the rest of this step's events are then dropped.
    const auto undisturbed = [&] { return clip_ == &clip && time_ == time; };
    playhead_.MoveTo(
        time, clip, clip.duration, clip.loop,
        [&](const std::string& name) {
            if (undisturbed()) keyEvent.Raise(name);
        },
        [&] {
            if (undisturbed()) completed.Raise(clip.name);
            // Comes after `completed`, so that a handler's own choice of clip wins over `next`.
            if (undisturbed() && !clip.next.empty()) Play(clip.next);
        });
}

void Animator::OnDisable() {
    Stop();
}

const ClipSet& Animator::OwnClips() {
    if (!ownClips_) ownClips_ = clips.empty() ? std::make_shared<ClipSet>() : LoadClips(clips);
    return *ownClips_;
}

std::shared_ptr<const ClipSet> Animator::SetWith(std::string_view clip) {
    // The animator's own clip hides a stock clip of the same name.
    if (OwnClips().animations.Find(clip)) return ownClips_;
    const std::shared_ptr<const ClipSet> stock = LoadClips("stock");
    return stock->animations.Find(clip) ? stock : nullptr;
}

std::string Animator::FirstClip() {
    const std::string& clip = play.empty() ? OwnClips().start : play;
    // The name "none" makes PlayFirst stop instead of playing.
    return clip == "none" ? "" : clip;
}

std::string Animator::ClipFor(const std::string& trigger) {
    const auto found = OwnClips().triggers.find(trigger);
    // A trigger without an entry is taken as the name of a clip itself.
    return found == OwnClips().triggers.end() ? trigger : found->second;
}

void Animator::PlayFirst() {
    const std::string first = FirstClip();
    first.empty() ? Stop() : Play(first);
}

void Animator::Show() {
    // During the delay the first frame is held. A loop of 2 s at time 5 shows the frame at 1; a
    // clip without a loop stays at its end.
    const float passed = std::max(time_, 0.f);
    const bool wraps = clip_->loop && clip_->duration > 0;
    const float time = wraps ? std::fmod(passed, clip_->duration) : std::min(passed, clip_->duration);

    // By index, because switching a node on or off runs hooks that may stop this animator.
    for (std::size_t i = 0; i < driven_.size(); ++i) {
        Driven& driven = driven_[i];
        if (!driven.node) continue;
        const Channel channel = driven.track->channel;
        Pose pose;
        // Still -1 after Apply means that no sprite key has been reached, and the image keeps its
        // sprite.
        pose[Channel::Sprite] = -1;
        driven.track->Apply(time, pose);
        if (channel == Channel::Sprite) {
            if (pose[channel] < 0) continue;
            const std::string& name = playingSet_->animations.SpriteNames()[static_cast<int>(pose[channel])];
            driven.node->GetComponent<Image>()->sprite = Sprite::Find(name);
            continue;
        }
        // A value that differs from the one written was set by someone else, and is the new rest.
        if (const float now = ReadChannel(*driven.node, channel); now != driven.written) driven.rest = now;
        // Stored before the write, because a hook run by the write may call Stop, which compares
        // the node with `written`.
        driven.written = Combine(channel, driven.rest, pose[channel]);
        WriteChannel(*driven.node, channel, driven.written);
    }
}

}  // namespace engine
