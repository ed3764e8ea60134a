/*
 * Renders the layers of a sound effect from their written statements. AddLayer repeats a layer
 * with its own pitch, start and level each time, and hands each repeat to MakeRun for instrument
 * notes or to MakeShaped for tones, noise and voices. MakeShaped makes the raw sound, filters it,
 * evens its level and shapes it with an envelope. One Noise runs through all of this, so the order
 * in which numbers are drawn from it is part of the result.
 */
#include "recipe.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "instrument.h"
#include "pitch.h"

namespace sound {
namespace {

constexpr float kLongest = 20;

enum class Wave { Sine, Triangle, Square, Saw };

const std::map<std::string, Wave> kWaves{
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};

/// The three lowest resonances of a grown man's mouth for each sound it can hold.
const std::map<std::string, std::array<float, 3>> kVowels{
    {"a", {760, 1200, 2550}}, {"e", {520, 1850, 2500}},  {"i", {300, 2250, 2950}}, {"o", {480, 830, 2450}},
    {"u", {320, 760, 2300}},  {"uh", {600, 1220, 2450}}, {"r", {460, 1250, 1650}}, {"m", {230, 1000, 2200}},
};

/// What to take off a jump in a wave so that it does not alias.
float SoftenStep(double phase, double step) {
    // A saw falls from 1 to -1 when its phase wraps; this bends the sample on either side towards
    // 0. With a step of 0.1, a phase of 0.95 turns 0.9 into 0.65 and a phase of 0.05 turns -0.9
    // into -0.65. A step of 0 meets neither condition, so nothing is divided by it.
    if (phase < step) return static_cast<float>(-std::pow(1 - phase / step, 2));
    if (phase > 1 - step) return static_cast<float>(std::pow(1 + (phase - 1) / step, 2));
    return 0;
}

float Saw(double phase, double step) {
    return static_cast<float>(2 * phase - 1) - SoftenStep(phase, step);
}

float WaveAt(Wave wave, double phase, double step) {
    if (wave == Wave::Sine) return Sine(phase);
    if (wave == Wave::Triangle) return static_cast<float>(4 * std::abs(phase - 0.5) - 1);
    // A square is one saw minus another half a turn ahead: at phase 0.25 that is -0.5 - 0.5 = -1,
    // at 0.75 it is 0.5 + 0.5 = 1. Both of its jumps are softened by Saw.
    return wave == Wave::Saw ? Saw(phase, step) : Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1.0), step);
}

Samples Oscillate(const Statement& layer, Wave wave, size_t count, float shift) {
    const std::optional<Glide> pitch = layer.Frequencies("pitch");
    if (!pitch) layer.Fail(fmt::format("'{}' needs a pitch", layer.Keyword()));
    const float vibrato = layer.Number("vibrato", 0, 0, 0.5f);
    const float rate = layer.Number("rate", 6, 0, 200);
    Samples samples(count);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        // Vibrato is at most 0.5, so the wobble never turns the pitch negative, and a rate of 0 or
        // more keeps Sine's phase valid.
        const float wobble = 1 + vibrato * Sine(static_cast<double>(i) * rate / kSampleRate);
        const double step = pitch->At(static_cast<float>(i) / static_cast<float>(count)) * shift * wobble / kSampleRate;
        samples[i] = WaveAt(wave, phase, step);
        // The phase must stay below 1, since WaveAt and SoftenStep work within a single turn.
        phase = std::fmod(phase + step, 1.0);
    }
    return samples;
}

Samples MakeTone(const Statement& layer, size_t count, float shift) {
    const auto wave = kWaves.find(layer.Subject("a wave"));
    if (wave == kWaves.end()) layer.Fail(fmt::format("unknown wave '{}'", layer.Words().front()));
    return Oscillate(layer, wave->second, count, shift);
}

/// A buzz and some breath, shaped by a mouth that moves through the layer's vowels.
Samples MakeVoice(const Statement& layer, size_t count, float shift, Noise& noise) {
    constexpr std::array<float, 3> kResonances{6, 10, 12};
    // Throat scales the mouth's resonances, while shift goes only to the buzz in Oscillate, so a
    // repeat at another pitch keeps the same mouth.
    const float throat = layer.Number("throat", 1, 0.5f, 2);
    const float breath = layer.Number("breath", 0.05f, 0, 4);
    std::array<Glide, 3> formants;
    for (const std::string& name : Split(layer.Subject("its vowels"), '>')) {
        const auto vowel = kVowels.find(name);
        if (vowel == kVowels.end()) layer.Fail(fmt::format("unknown vowel '{}'", name));
        // Every vowel adds one point to each of the three glides: "a>i" moves the lowest resonance
        // from 760 to 300 over the layer.
        for (size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(vowel->second[i] * throat);
    }
    Samples samples = Oscillate(layer, Wave::Saw, count, shift);
    for (float& sample : samples) sample += breath * noise.Next();
    // The filters run one after another on the same samples, each with fresh state. A low-pass
    // lifts its own frequency by about its resonance, which makes the three peaks of a vowel.
    for (size_t i = 0; i < formants.size(); ++i)
        Filter(Filter::Kind::LowPass).Sweep(samples, formants[i], kResonances[i]);
    // Lips let the highs out more readily than the lows; without this every vowel is a mumble.
    for (size_t i = count - 1; i > 0; --i) samples[i] -= 0.93f * samples[i - 1];
    return samples;
}

void ApplyFilters(Samples& samples, const Statement& layer, float shift) {
    // Filters run in this order, however the layer lists them.
    const std::pair<const char*, Filter::Kind> kOptions[]{
        {"lowpass", Filter::Kind::LowPass}, {"band", Filter::Kind::BandPass}, {"highpass", Filter::Kind::HighPass}};
    for (const auto& [key, kind] : kOptions) {
        std::optional<Glide> frequency = layer.Frequencies(key);
        if (!frequency) continue;
        Scale(frequency->points, shift);
        // The q option is read only when a filter is present, so without one it is still unread
        // when AddLayer calls RefuseUnreadOptions.
        Filter(kind).Sweep(samples, *frequency, layer.Number("q", 0.8f, 0.3f, 60));
    }
}

/// One sounding of a `tone`, `noise` or `voice` layer, with every frequency multiplied by `shift`.
Samples MakeShaped(const Statement& layer, float shift, Noise& noise) {
    // The lower limit of 0.001 seconds gives 44 samples, so Oscillate never divides by a count of
    // 0 and MakeVoice can count down from count - 1.
    const size_t count = SampleCount(layer.Number("for", 0.2f, 0.001f, kLongest));
    Samples samples(count);
    if (layer.Keyword() == "tone") {
        samples = MakeTone(layer, count, shift);
    } else if (layer.Keyword() == "voice") {
        samples = MakeVoice(layer, count, shift, noise);
    } else if (layer.Keyword() == "noise") {
        for (float& sample : samples) sample = noise.Next();
    } else {
        layer.Fail(fmt::format("unknown layer '{}'", layer.Keyword()));
    }
    ApplyFilters(samples, layer, shift);
    // Filters change the level, so it is evened out after them; the layer's gain then means the
    // same for any wave or filter.
    Normalise(samples);
    const bool spoken = layer.Keyword() == "voice";
    Envelope{.attack = layer.Number("attack", spoken ? 0.025f : 0.003f, 0, kLongest),
             .decay = layer.Number("decay", 0, 0, kLongest),
             .release = layer.Number("release", spoken ? 0.07f : 0.02f, 0, kLongest)}
        .Apply(samples);
    return samples;
}

/// A run of notes on an instrument, evenly spaced.
Samples MakeRun(const Statement& layer, float shift) {
    const Instrument* instrument = Instrument::Find(layer.Subject("an instrument"));
    if (!instrument) layer.Fail(fmt::format("unknown instrument '{}'", layer.Words().front()));
    const float step = layer.Number("step", 0.08f, 0, kLongest);
    const float held = layer.Number("for", step, 0, kLongest);
    Samples run;
    for (size_t i = 1; i < layer.Words().size(); ++i) {
        const std::string& word = layer.Words()[i];
        if (word == ".") continue;
        // The first word is the instrument, so word 1 falls at time 0. With a step of 0.08 the
        // third note starts at 0.16 seconds, sample 7056. Rests take up a slot too.
        const size_t offset = SampleCount(step * static_cast<double>(i - 1));
        // On an instrument without a drumPitch, "x" falls through to ParseNotes and is refused as
        // a note.
        if (word == "x" && instrument->drumPitch > 0) {
            MixInto(run, instrument->Play(instrument->drumPitch * shift, held), offset, 1);
            continue;
        }
        const std::vector<int> notes = ParseNotes(word);
        if (notes.empty()) layer.Fail(fmt::format("'{}' is not a note", word));
        // Dividing by the root of the count keeps chords about as loud as single notes: three
        // notes get 0.58 each.
        const float gain = 1 / std::sqrt(static_cast<float>(notes.size()));
        for (int note : notes) MixInto(run, instrument->Play(FrequencyOf(note) * shift, held), offset, gain);
    }
    return run;
}

}  // namespace

void AddLayer(Samples& effect, const Statement& layer, Noise& noise) {
    const float at = layer.Number("at", 0, 0, kLongest);
    const float gain = layer.Number("gain", 1, 0, 10);
    const float every = layer.Number("every", 0.1f, 0, 2);
    const float scatter = layer.Number("scatter", 0, 0, 1);
    const float climb = layer.Number("climb", 0, -12, 12);
    const float fade = layer.Number("fade", 1, 0, 2);
    const int times = static_cast<int>(layer.Number("times", 1, 1, 500));
    for (int i = 0; i < times; ++i) {
        const auto turn = static_cast<float>(i);
        // Climb is in semitones a repeat, so 12 doubles the frequency every turn. A scatter of 1
        // strays up to an octave either way.
        const float shift = std::exp2(turn * climb / 12 + scatter * noise.Next());
        // Scatter only delays, by up to twice its share of the interval, so no start is negative.
        // With every at 0.1 and scatter at 0.5, turn 3 falls between 0.3 and 0.4 seconds.
        const float start = at + every * (turn + scatter * (1 + noise.Next()));
        // The first turn is never faded, as even a fade of 0 to the power 0 is 1. Noise is drawn
        // even when scatter is 0.
        const float level = gain * std::pow(fade, turn) * (1 - scatter * std::abs(noise.Next()));
        const Samples sounding = layer.Keyword() == "notes" ? MakeRun(layer, shift) : MakeShaped(layer, shift, noise);
        MixInto(effect, sounding, SampleCount(start), level);
    }
    // This has to follow the loop, because MakeRun and MakeShaped read their options inside it;
    // times is at least 1, so they have run.
    layer.RefuseUnreadOptions();
}

}  // namespace sound
