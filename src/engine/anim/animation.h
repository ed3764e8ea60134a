#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

class Json;

/// Everything that keyframes can drive, each as one number. `Sprite` counts into a table of names.
enum class Channel { X, Y, Rot, ScaleX, ScaleY, Alpha, Red, Green, Blue, ColorAlpha, Fill, Active, Sprite, Count };

/// The channels of one part of a skeleton, or of one node.
class Pose {
public:
    float& operator[](Channel channel) { return values_[static_cast<int>(channel)]; }
    float operator[](Channel channel) const { return values_[static_cast<int>(channel)]; }

    Color Tint() const;
    void SetTint(Color color);
    /// Goes a share of the way from `earlier` to this pose. Switches are not blended.
    void BlendFrom(const Pose& earlier, float share);

private:
    std::array<float, static_cast<int>(Channel::Count)> values_{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
};

/// One channel of one target over time: keys, or a sine wave when there are none.
struct Track {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Step;
    };

    int target = 0;
    Channel channel = Channel::X;
    std::vector<Key> keys;
    /// Above 0, the track repeats after so many seconds.
    float period = 0;
    float waveSize = 0;
    float wavePhase = 0;
    float waveCentre = 0;

    void Apply(float time, Pose& pose) const;
};

/// A skeleton's animation, or a clip.
struct Animation {
    struct Marker {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    /// In rising time.
    std::vector<Marker> events;
    // Only clips say how they go on.
    bool loop = false;
    std::string next;

    /// Writes the channels that it has tracks for into the poses of their targets.
    void Apply(float time, std::vector<Pose>& poses) const;
};

/// The animations of one file, and the sprite names that their tracks count into.
class AnimationSet {
public:
    /// Numbers the part or node that a track names; a negative number drops the track.
    using TargetFinder = std::function<int(const std::string& name)>;

    /// Reads the "animations" object of docs/animation.md. Throws an Error that names the animation and the track.
    void Read(const Json& animations, const TargetFinder& findTarget);

    const std::vector<Animation>& All() const { return animations_; }
    const Animation* Find(std::string_view name) const;

    /// Adds the name when it is new. Number 0 is the empty name.
    int SpriteNumber(const std::string& name);
    const std::vector<std::string>& SpriteNames() const { return spriteNames_; }

private:
    std::vector<Animation> animations_;
    std::vector<std::string> spriteNames_{""};
};

/// A number for both axes, or [x, y].
Vec2 ReadPair(const Json& json);

}  // namespace engine
