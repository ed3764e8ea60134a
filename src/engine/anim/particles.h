#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// Emits small sprites from anywhere in its node's rectangle. Lengths are the node's own units, and a Vec2 called a
/// range is the least and the most that a particle draws at random. It sorts like any graphic.
class Particles : public Graphic {
    COMPONENT(Particles, Graphic);

    /// Each particle takes one sprite and one colour. `color` tints them all.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

    /// Particles a second.
    float rate = 0;
    /// Particles at once, at the start of every `duration`.
    int burst = 0;
    float duration = 1;
    bool loop = true;
    float delay = 0;
    bool playOnEnable = true;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    bool realTime = true;
    /// Particles stay behind when the node moves.
    bool trail = false;

    // Ranges.
    Vec2 life{1, 1};
    Vec2 speed;
    Vec2 startScale{1, 1};
    Vec2 startRotation;
    /// Degrees a second.
    Vec2 spin;

    /// The middle and the width of the fan that particles fly into, in degrees; 90 is up.
    float direction = 90;
    float spread = 360;
    Vec2 gravity;
    /// How quickly the air slows a particle, per second.
    float drag = 0;
    /// Flips a second, as of falling paper.
    float flutter = 0;
    Curve scaleOverLife{{0, 1}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};

    // Each of these also reaches the emitters below this node.
    /// Starts emitting from the beginning; live particles stay.
    void Play();
    /// Stops emitting; live particles fly on.
    void Stop();
    void Clear();
    /// While this emitter emits or has live particles.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Emit(int count);
    int Count() const { return static_cast<int>(particles_.size()); }

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float scale = 1;
        float rotation = 0;
        float spin = 0;
        std::size_t sprite = 0;
        Color color;
        // The node's place in the world at birth, for trails.
        Affine birthplace;
    };

    void Restart();
    void Advance(float seconds);
    void EmitDue(float seconds);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;
};

}  // namespace engine
