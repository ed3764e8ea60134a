/*
 * Holds the signal tools the other sound code is built on: a table sine, mixing, repeatable noise,
 * glides, envelopes, a filter and a room. They work in place on plain sample vectors. Noise and
 * Filter carry state from call to call, so a separate sound needs its own filter. AddRoom joins
 * several of the tools: it filters a copy, sends it through parallel echoes and then through
 * diffusers in a row.
 */
#include "samples.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {
namespace {

constexpr size_t kSineSteps = 4096;

const Samples kSineTable = [] {
    // The extra entry lets Sine read the neighbour of the last step without wrapping.
    Samples table(kSineSteps + 1);
    for (size_t i = 0; i < table.size(); ++i) table[i] = std::sin(2 * kPi * static_cast<float>(i) / kSineSteps);
    return table;
}();

/// One wall of the room: an echo that loses its highs on every round.
void AddEchoes(Samples& wet, const Samples& dry, size_t delay) {
    constexpr float kFeedback = 0.79f;
    constexpr float kDamping = 0.35f;
    Samples line(delay);
    float smoothed = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was written one delay ago and must be read before it is
        // overwritten. Smoothing never raises the level, so each round keeps at most 0.79 of the
        // last and the echo dies out.
        float& slot = line[i % delay];
        wet[i] += slot;
        smoothed = slot * (1 - kDamping) + smoothed * kDamping;
        slot = dry[i] + smoothed * kFeedback;
    }
}

// An all-pass filter: it smears the echoes in time but leaves the balance of frequencies alone.
void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = samples[i] + 0.55f * slot;
        samples[i] = slot - 0.55f * stored;
        slot = stored;
    }
}

}  // namespace

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

float Sine(double turns) {
    const double position = turns * kSineSteps;
    const auto whole = static_cast<size_t>(position);
    // The remainder drops whole turns: 1.25 turns is position 5120, entry 1024, a sine of 1.
    const float* entry = kSineTable.data() + whole % kSineSteps;
    return entry[0] + (entry[1] - entry[0]) * static_cast<float>(position - static_cast<double>(whole));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void Normalise(Samples& samples) {
    if (const float peak = Peak(samples); peak > 0) Scale(samples, 1 / peak);
}

void MixInto(Samples& target, const Samples& source, size_t offset, float gain) {
    // Growing may move the data, so the pointer is taken only afterwards.
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    float* out = target.data() + offset;
    for (float sample : source) *out++ += sample * gain;
}

float Noise::Next() {
    // Shifts and xors turn 0 into 0 for ever; the constructor sets the lowest bit of the seed to
    // rule that out.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2.
    return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
}

float Glide::At(float progress) const {
    // Needs at least one point. With three points, a progress of 0.75 is position 1.5, halfway
    // between the second and third.
    const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= points.size()) return points.back();
    return std::lerp(points[index], points[index + 1], position - static_cast<float>(index));
}

void Envelope::Apply(Samples& samples) const {
    const size_t rise = SampleCount(attack);
    const size_t fall = SampleCount(release);
    const float fade = decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1;
    float level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Decay starts only once the rise is over. A rise of 0 never gets here, so nothing is
        // divided by it.
        if (i < rise) {
            samples[i] *= Sine(0.25 * static_cast<double>(i) / static_cast<double>(rise));
        } else {
            level *= fade;
        }
        const size_t left = samples.size() - 1 - i;
        // The last sample has nothing left after it and is silenced. In a sound shorter than
        // attack and release together, both apply at once.
        if (left < fall) samples[i] *= Sine(0.25 * static_cast<double>(left) / static_cast<double>(fall));
        samples[i] *= level;
    }
}

void Filter::Tune(float frequency, float resonance) {
    // The tangent shoots up towards half the sample rate, so the frequency is held to 19845 Hz.
    gain_ = std::tan(kPi * std::clamp(frequency, 10.0f, 0.45f * kSampleRate) / kSampleRate);
    damping_ = 1 / resonance;
}

float Filter::Process(float input) {
    // Solves for the high output with this sample's band and low already taken into account, which
    // lets the filter be retuned while it runs.
    const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    if (kind_ == Kind::LowPass) return low;
    // The damping factor brings the band's peak back to 1 whatever the resonance.
    return kind_ == Kind::HighPass ? high : band * damping_;
}

void Filter::Sweep(Samples& samples, const Glide& frequency, float resonance) {
    constexpr size_t kRetuneEvery = 16;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Retuning costs a tangent, so it is done every 16 samples, about 0.4 ms.
        if (i % kRetuneEvery == 0) {
            Tune(frequency.At(static_cast<float>(i) / static_cast<float>(samples.size())), resonance);
        }
        samples[i] = Process(samples[i]);
    }
}

void AddRoom(Samples& samples, float amount, int side) {
    constexpr double kTailSeconds = 1.2;
    // Prime lengths keep the echoes from piling up on one pitch.
    constexpr std::array<size_t, 6> kWalls{1097, 1231, 1361, 1493, 1621, 1777};
    constexpr std::array<size_t, 3> kDiffusers{523, 353, 149};
    const size_t shift = static_cast<size_t>(side) * 30;

    // The sound is lengthened before it is copied, because AddEchoes runs only as long as its dry
    // input and needs the silence to ring out in.
    samples.resize(samples.size() + SampleCount(kTailSeconds));
    Samples dry = samples;
    // Low notes in a room only make mud.
    Filter(Filter::Kind::HighPass).Sweep(dry, {{220}}, 0.7f);
    Samples wet(dry.size());
    for (size_t wall : kWalls) AddEchoes(wet, dry, wall + shift);
    for (size_t diffuser : kDiffusers) Diffuse(wet, diffuser + shift);
    MixInto(samples, wet, 0, amount * 0.4f);
}

}  // namespace sound
