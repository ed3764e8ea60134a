/*
 * Samples keyframed animations at a moment in time and looks up animations and sprites by name.
 * Animation::Apply passes the time to its tracks, and each track writes one channel of its
 * target's pose, so channels without a track keep what the caller put there. Tracks run in order,
 * so the last one wins on a shared channel.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Pose::Tint() const {
    const Pose& pose = *this;
    return {pose[Channel::Red], pose[Channel::Green], pose[Channel::Blue], pose[Channel::ColorAlpha]};
}

void Pose::SetTint(Color color) {
    Pose& pose = *this;
    pose[Channel::Red] = color.r;
    pose[Channel::Green] = color.g;
    pose[Channel::Blue] = color.b;
    pose[Channel::ColorAlpha] = color.a;
}

void Pose::BlendFrom(const Pose& earlier, float share) {
    for (int i = 0; i < static_cast<int>(Channel::Active); ++i) {
        float gap = earlier.values_[i] - values_[i];
        // Turns the short way round. From 350 to 10 with a share of 0.25, the gap of 340 becomes
        // -20 and the result is 10 - 15 = -5, the same angle as 355.
        if (i == static_cast<int>(Channel::Rot)) gap = std::remainder(gap, 360.f);
        values_[i] += gap * (1 - share);
    }
}

void Track::Apply(float time, Pose& pose) const {
    if (period > 0) time = std::fmod(time, period);
    if (keys.empty()) {
        const float turns = wavePhase + (period > 0 ? time / period : 0);
        pose[channel] = waveCentre + waveSize * std::sin(2 * kPi * turns);
        return;
    }

    // Finds the first key after `time`, so last.time <= time < next->time holds below and the
    // division can't be by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        // A sprite channel is left untouched before its first key, which lets Animator find its
        // own -1 there and keep the picture.
        if (channel != Channel::Sprite) pose[channel] = next->value;
    } else if (next == keys.end()) {
        pose[channel] = keys.back().value;
    } else {
        const Key& last = *(next - 1);
        const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
        pose[channel] = LerpUnclamped(last.value, next->value, share);
    }
}

void Animation::Apply(float time, std::vector<Pose>& poses) const {
    for (const Track& track : tracks) track.Apply(time, poses[track.target]);
}

const Animation* AnimationSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(animations_, name, &Animation::name);
    return found == animations_.end() ? nullptr : &*found;
}

int AnimationSet::SpriteNumber(const std::string& name) {
    const std::size_t number = std::ranges::find(spriteNames_, name) - spriteNames_.begin();
    if (number == spriteNames_.size()) spriteNames_.push_back(name);
    return static_cast<int>(number);
}

}  // namespace engine
