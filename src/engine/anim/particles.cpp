/*
 * Simulates and draws short-lived sprites. Each `LateUpdate` ages and moves the live particles,
 * removes the expired ones and then emits what has come due, while `Draw` only reads the result.
 * `Restart` sets up the clock, the pending burst and the owed fraction that `EmitDue` works from.
 * Starting, stopping and clearing reach the emitters below as well, but `Emit` adds to this one
 * alone.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;
// After a stall, an effect goes on from where it was and is not skipped.
constexpr float kLongestStep = 0.1f;

// Decoration has its own generator, so that adding a sparkle never changes how a seeded game plays out.
RandomGenerator& Dice() {
    static RandomGenerator generator(1);
    return generator;
}

float Pick(Vec2 range) {
    return Lerp(range.x, range.y, Dice().Value());
}

std::size_t PickIndex(std::size_t count) {
    return Dice().Range(0, static_cast<int>(count));
}

}  // namespace

COMPONENT_FIELDS(Particles, sprites, colors, rate, burst, duration, loop, delay, playOnEnable, prewarm, realTime, trail,
                 life, speed, startScale, startRotation, spin, direction, spread, gravity, drag, flutter, scaleOverLife,
                 alphaOverLife);

void Particles::Play() {
    for (const Ref<Particles>& emitter : node().GetComponentsInChildren<Particles>(true)) emitter->Restart();
}

void Particles::Stop() {
    for (const Ref<Particles>& emitter : node().GetComponentsInChildren<Particles>(true)) emitter->emitting_ = false;
}

void Particles::Clear() {
    for (const Ref<Particles>& emitter : node().GetComponentsInChildren<Particles>(true)) emitter->particles_.clear();
}

void Particles::Emit(int count) {
    const Rect area = node().LocalRect();
    for (int i = 0; i < count && Count() < kMostParticles; ++i) {
        // Each takes its own slice of the fan, so that a burst is never lopsided.
        const float slice = (static_cast<float>(i) + Dice().Value()) / static_cast<float>(count);
        // With direction 90 and spread 90, the first of three particles flies somewhere between 45
        // and 75 degrees.
        const float angle = (direction + spread * (slice - 0.5f)) * kDegreesToRadians;
        Particle particle;
        particle.position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
        particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * Pick(speed);
        // `Draw` divides the age by the life, so the life must stay above zero.
        particle.life = std::max(Pick(life), 0.001f);
        particle.scale = Pick(startScale);
        particle.rotation = Pick(startRotation);
        particle.spin = Pick(spin);
        particle.sprite = PickIndex(sprites.size());
        if (!colors.empty()) particle.color = colors[PickIndex(colors.size())];
        if (trail) particle.birthplace = node().WorldTransform();
        particles_.push_back(particle);
    }
}

void Particles::Draw(Painter& painter) {
    // With a trail, the particles carry the node's world transform from their birth, so the node's
    // present one must not be applied on top.
    if (trail) painter.UseWorldSpace();
    for (const Particle& particle : particles_) {
        // The index was drawn at birth, and the public sprite list may have become shorter since.
        if (particle.sprite >= sprites.size()) continue;
        const Sprite& sprite = sprites[particle.sprite];
        const float share = particle.age / particle.life;
        const float scale = particle.scale * scaleOverLife.Evaluate(share);
        // Lives differ, which keeps the pieces from flipping in step.
        const float flip = flutter > 0 ? std::cos(2 * kPi * (flutter * particle.age + 10 * particle.life)) : 1;
        const Affine place = Affine::From(particle.position, particle.rotation, {scale, scale * flip});
        const Vec2 half = sprite.Size() / 2;
        painter.DrawSprite(sprite, {-half, half}, particle.birthplace * place,
                           particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(share)));
    }
}

void Particles::OnEnable() {
    if (playOnEnable) Restart();
}

void Particles::LateUpdate() {
    Advance(std::min(realTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime(), kLongestStep));
}

void Particles::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void Particles::Restart() {
    emitting_ = true;
    burstDue_ = true;
    // `EmitDue` holds everything back while the clock is below zero, which makes the delay.
    time_ = -delay;
    owed_ = 0;
    if (!prewarm) return;
    // Runs for at least the longest life, in the steps of a slow frame: a `life.y` of 0.25 takes
    // three steps. The delay is used up by this time too, so a longer delay leaves nothing emitted
    // yet.
    for (float warmed = 0; warmed < life.y; warmed += kLongestStep) Advance(kLongestStep);
}

void Particles::Advance(float seconds) {
    // Exponential decay makes the drag independent of the frame rate, as the factors of two half
    // steps multiply to that of a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removing before emitting makes room under the particle limit, and lets new particles be
    // drawn at age 0 first.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) EmitDue(seconds);
}

void Particles::EmitDue(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    // Clearing the flag as it is read keeps the burst to one per `duration`.
    if (std::exchange(burstDue_, false)) Emit(burst);

    // The fraction carries over, so that low rates still emit. At 25 a second and steps of 0.1,
    // the first step owes 2.5 and emits 2, and the next owes 3 and emits 3.
    owed_ += rate * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    if (time_ < duration) return;
    time_ = 0;
    // A loop emits its next burst on the following step, without waiting for `delay` again.
    // Without `loop` emission ends here, and the live particles fly on.
    emitting_ = burstDue_ = loop;
}

}  // namespace engine
