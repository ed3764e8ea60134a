#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sound {

using std::size_t;

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

/// A finished or half-mixed sound: one channel for an effect, two for music.
using Channels = std::vector<Samples>;

size_t SampleCount(double seconds);

/// The sine of a phase counted in whole turns, which must not be negative.
float Sine(double turns);

float Peak(const Samples& samples);
void Scale(Samples& samples, float gain);
void Normalise(Samples& samples);

/// Adds `source` to `target` from sample `offset` on, growing the target as needed.
void MixInto(Samples& target, const Samples& source, size_t offset, float gain);

/// Noise that is the same on every machine, so that a source always packs to the same clip.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u | 1u) {}

    /// Between -1 and 1.
    float Next();

private:
    uint32_t state_;
};

/// A value that glides through evenly spaced points over the length of a layer.
struct Glide {
    std::vector<float> points;

    float At(float progress) const;
};

/// The rise and fall of a sound. Its edges are quarter sines, so a release laid over an attack keeps a steady power.
struct Envelope {
    float attack = 0.004f;
    float decay = 0;  ///< Seconds to fall to about a third; 0 holds the level.
    float release = 0.02f;

    void Apply(Samples& samples) const;
};

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    enum class Kind { LowPass, BandPass, HighPass };

    explicit Filter(Kind kind) : kind_(kind) {}

    void Tune(float frequency, float resonance);
    float Process(float input);
    void Sweep(Samples& samples, const Glide& frequency, float resonance);

private:
    Kind kind_;
    float gain_ = 0;
    float damping_ = 1;
    float band_ = 0;
    float low_ = 0;
};

/// Lays a small warm room over the sound and lengthens it by the room's tail. `side` varies the room for stereo width.
void AddRoom(Samples& samples, float amount, int side);

}  // namespace sound
