/*
 * Builds notes by adding sine partials and, for some instruments, a burst of filtered noise.
 * Instrument::Find looks up a table entry and Play renders it: Phases works out one phase track
 * for the note, AddPartial reads that track for each partial, AddHiss lays noise on top, and an
 * envelope and Normalise finish the result. Because the partials share one track, bend and vibrato
 * move them all in step. Nothing is kept between calls, so equal arguments give equal samples.
 */
#include "instrument.h"

#include <cmath>
#include <map>

#include "pitch.h"

namespace sound {
namespace {

using Partials = std::vector<Instrument::Partial>;

/// Whole-number overtones of the given strengths; on a string the higher ones die sooner.
Partials Harmonics(std::initializer_list<float> gains, float decay = 0) {
    Partials partials;
    for (float gain : gains) {
        // The ratio is the count of partials so far plus one, so it must be read before push_back.
        // With a decay of 0.9 the second partial gets 0.9 / 2^0.8, about 0.52 seconds; a decay of
        // 0 stays 0, which AddPartial takes as holding.
        const auto ratio = static_cast<float>(partials.size() + 1);
        partials.push_back({ratio, gain, decay / std::pow(ratio, 0.8f)});
    }
    return partials;
}

// clang-format off
const std::map<std::string_view, Instrument> kInstruments{
    {"glock", {.partials = {{1, 1, 0.9f}, {2.76f, 0.22f, 0.25f}, {5.4f, 0.08f, 0.1f}}, .release = 0.7f}},
    {"bell", {.partials = {{1, 1, 1.2f}, {2.01f, 0.4f, 0.7f}, {2.98f, 0.2f, 0.4f}, {4.2f, 0.14f, 0.2f}},
              .release = 1.2f, .chorus = 0.002f}},
    {"marimba", {.partials = {{1, 1, 0.32f}, {4, 0.3f, 0.07f}, {9.9f, 0.06f, 0.02f}},
                 .hiss = {0.1f, 1400, 0.005f}, .release = 0.3f}},
    {"vibes", {.partials = {{1, 1, 1.1f}, {4, 0.2f, 0.3f}, {10, 0.03f, 0.06f}}, .release = 0.3f, .chorus = 0.006f}},
    {"steelpan", {.partials = {{1, 1, 0.5f}, {2.003f, 0.75f, 0.42f}, {3.01f, 0.3f, 0.24f}, {4.03f, 0.16f, 0.13f},
                               {5.2f, 0.06f, 0.05f}},
                  .attack = 0.007f, .release = 0.25f, .chorus = 0.004f, .bend = 0.012f}},
    {"piano", {.partials = Harmonics({1, 0.55f, 0.3f, 0.2f, 0.13f, 0.08f, 0.03f, 0.03f}, 0.9f),
               .hiss = {0.06f, 900, 0.01f}, .release = 0.12f, .chorus = 0.0012f}},
    {"guitar", {.partials = Harmonics({1, 0.7f, 0.4f, 0.16f, 0.04f, 0.1f, 0.1f, 0.06f, 0.03f}, 0.55f),
                .hiss = {0.1f, 2600, 0.005f}}},
    {"ukulele", {.partials = Harmonics({1, 0.6f, 0.22f, 0.08f, 0.12f, 0.07f}, 0.3f), .hiss = {0.12f, 3200, 0.005f}}},
    {"koto", {.partials = Harmonics({1, 0.7f, 0.65f, 0.45f, 0.35f, 0.22f, 0.12f, 0.05f, 0.08f, 0.06f}, 0.6f),
              .hiss = {0.25f, 3000, 0.004f}, .release = 0.45f, .bend = 0.014f}},
    {"harp", {.partials = Harmonics({1, 0.35f, 0.12f, 0.05f}, 0.7f), .release = 0.5f}},
    {"bass", {.partials = Harmonics({1, 0.65f, 0.32f, 0.16f, 0.08f, 0.04f}, 0.35f), .hiss = {0.05f, 700, 0.01f},
              .attack = 0.007f, .release = 0.06f}},
    {"accordion", {.partials = Harmonics({1, 0.6f, 0.65f, 0.32f, 0.3f, 0.16f, 0.13f, 0.07f, 0.05f}),
                   .attack = 0.03f, .release = 0.06f, .chorus = 0.007f}},
    {"flute", {.partials = Harmonics({1, 0.28f, 0.12f, 0.03f}), .hiss = {0.1f, 1900, 0.25f},
               .attack = 0.05f, .vibrato = 0.006f, .bend = -0.02f}},
    {"clarinet", {.partials = Harmonics({1, 0.06f, 0.5f, 0.07f, 0.22f, 0.04f, 0.08f}), .hiss = {0.03f, 2200, 0.1f},
                  .attack = 0.022f, .release = 0.05f, .vibrato = 0.003f, .bend = -0.015f}},
    {"brass", {.partials = Harmonics({1, 0.85f, 0.7f, 0.5f, 0.33f, 0.2f, 0.12f, 0.06f}, 3),
               .attack = 0.025f, .vibrato = 0.004f, .chorus = 0.003f, .bend = -0.035f}},
    {"strings", {.partials = Harmonics({1, 0.45f, 0.28f, 0.16f, 0.1f, 0.05f}),
                 .attack = 0.25f, .release = 0.35f, .vibrato = 0.003f, .chorus = 0.005f}},
    {"kick", {.partials = {{1, 1, 0.04f}}, .hiss = {0.08f, 1500, 0.004f},
              .release = 0.2f, .bend = 1.3f, .drumPitch = 58}},
    {"taiko", {.partials = {{1, 1, 0.11f}, {1.6f, 0.5f, 0.06f}, {2.3f, 0.3f, 0.04f}}, .hiss = {0.3f, 600, 0.02f},
               .release = 0.6f, .bend = 0.4f, .drumPitch = 84}},
    {"conga", {.partials = {{1, 1, 0.07f}, {1.5f, 0.3f, 0.03f}}, .hiss = {0.25f, 1800, 0.006f},
               .release = 0.2f, .bend = 0.12f, .drumPitch = 215}},
    {"block", {.partials = {{1, 1, 0.035f}, {2.4f, 0.35f, 0.015f}}, .hiss = {0.2f, 2500, 0.003f},
               .attack = 0.0005f, .drumPitch = 900}},
    {"snare", {.partials = {{1, 0.5f, 0.03f}}, .hiss = {1, 3000, 0.05f},
               .release = 0.2f, .bend = 0.3f, .drumPitch = 190}},
    {"brush", {.hiss = {1, 4200, 0.06f}, .attack = 0.01f, .release = 0.2f, .drumPitch = 200}},
    {"shaker", {.hiss = {1, 7000, 0.022f}, .attack = 0.012f, .drumPitch = 200}},
    {"cymbal", {.partials = {{1, 0.08f, 0.5f}, {1.47f, 0.08f, 0.5f}, {1.93f, 0.06f, 0.4f}}, .hiss = {1, 8000, 0.16f},
                .release = 0.6f, .drumPitch = 3300}},
};
// clang-format on

/// The fundamental's phase at every sample, with the opening bend and a vibrato that sets in late as a player's does.
std::vector<double> Phases(const Instrument& instrument, float frequency, size_t count) {
    // Applied once a sample, this brings the bend down to about 37% every 25 ms. A kick at 58 Hz
    // with a bend of 1.3 opens at 58 * 2.3, about 133 Hz, and soon sinks to its pitch.
    const double settle = std::exp(-1 / (0.025 * kSampleRate));
    std::vector<double> phases(count);
    double bend = instrument.bend;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double wobble = instrument.vibrato * std::fmin(time / 0.35, 1.0) * Sine(time * 5.3);
        phases[i] = phase;
        // Phase is summed step by step because the frequency keeps changing; time multiplied by
        // the current frequency would make the wave jump. The table's bends and vibratos stay far
        // above -1, so the phase never goes below zero, which Sine relies on.
        phase += frequency * (1 + bend + wobble) / kSampleRate;
        bend *= settle;
    }
    return phases;
}

// Needs a phase for every sample of the note. A partial of gain 1 drops below kInaudible after
// about 9.2 times its decay and the loop ends there, however long the note is.
void AddPartial(Samples& note, const std::vector<double>& phases, float ratio, float gain, float decay) {
    constexpr float kInaudible = 1e-4f;
    const float fade = decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1;
    for (size_t i = 0; i < note.size() && gain > kInaudible; ++i) {
        note[i] += gain * Sine(phases[i] * ratio);
        gain *= fade;
    }
}

void AddHiss(Samples& note, const Instrument::Hiss& hiss, float frequency) {
    // After eight decays only about 0.03% of the noise is left. The cap at the note's length keeps
    // MixInto from growing the note.
    Samples air(std::min(note.size(), SampleCount(hiss.decay * 8)));
    // Seeding with the pitch in whole hertz gives a repeated note the same hiss.
    Noise noise(static_cast<uint32_t>(frequency));
    for (float& sample : air) sample = noise.Next();
    Filter(Filter::Kind::BandPass).Sweep(air, {{hiss.frequency}}, 1.1f);
    Normalise(air);
    Envelope{.attack = 0, .decay = hiss.decay, .release = 0}.Apply(air);
    MixInto(note, air, 0, hiss.gain);
}

}  // namespace

// The pointer leads into a constant table, so callers may keep it and even use it as a key; an
// unknown name gives null.
const Instrument* Instrument::Find(std::string_view name) {
    const auto found = kInstruments.find(name);
    return found == kInstruments.end() ? nullptr : &found->second;
}

Samples Instrument::Play(float frequency, float seconds) const {
    constexpr float kHighestPartial = 14000;
    Samples note(SampleCount(seconds + release));
    const std::vector<double> phases = Phases(*this, frequency, note.size());
    // Small bars and short strings ring for less time than large ones.
    const float ring = std::sqrt(FrequencyOf(kMiddleC) / frequency);
    // At C6, two octaves above middle C, ring is 0.5 and a decay of 0.9 becomes 0.45; at C2 it is
    // 2. A decay of 0 still holds.
    for (const Partial& partial : partials) {
        // Partials this high are left out, well before half the sample rate, where they would fold
        // back as false tones.
        if (frequency * partial.ratio > kHighestPartial) continue;
        AddPartial(note, phases, partial.ratio, partial.gain, partial.decay * ring);
        if (chorus > 0)
            AddPartial(note, phases, partial.ratio * (1 + chorus), partial.gain * 0.45f, partial.decay * ring);
    }
    if (hiss.gain > 0) AddHiss(note, hiss, frequency);
    // The note was made longer by the release, so the fade begins just as the held time ends.
    // Normalising afterwards makes the peak hold for the finished shape.
    Envelope{.attack = attack, .release = release}.Apply(note);
    Normalise(note);
    return note;
}

}  // namespace sound
