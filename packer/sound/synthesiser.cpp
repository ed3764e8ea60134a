/*
 * Renders a source into encoded clips. Synthesise cuts the statements into runs, each a header
 * with the body that follows it, and MakeClip takes one run through mixing, levelling and
 * encoding. Effects are built from layers in one channel, music by a Score in two. Both add the
 * room before they fold or trim, so that its tail is treated with the rest. The level is set last,
 * on the samples that will be encoded.
 */
#include "synthesiser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "recipe.h"
#include "score.h"
#include "vorbis_encoder.h"

namespace sound {
namespace {

/// Leaves the lossy encoder room to overshoot.
constexpr float kHighestPeak = 0.92f;

bool StartsClip(const Statement& statement) {
    return statement.Keyword() == "sound" || statement.Keyword() == "music";
}

/// The level (root mean square) of the loudest tenth of a second, which is close to how loud a sound is heard.
float Loudness(const Channels& channels) {
    // Energy is a running sum: each new square is added and the one that leaves the window is
    // taken off. The louder channel decides. A sound shorter than the window is still divided by
    // all of it, so a constant 0.5 that lasts half a window measures sqrt(0.25 / 2), about 0.35.
    const size_t window = SampleCount(0.1);
    double loudest = 0;
    for (const Samples& samples : channels) {
        double energy = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            if (i >= window) energy -= samples[i - window] * samples[i - window];
            loudest = std::max(loudest, energy);
        }
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

/// Lays whatever rings beyond the loop's end over its beginning, so that the seam cannot be heard.
void FoldIntoLoop(Samples& samples, size_t length) {
    // The remainder wraps a long tail as often as needed: with a length of 100, sample 250 is
    // added to sample 50. Samples shorter than the loop are padded with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimSilentTail(Samples& samples) {
    // The floor follows the sound's own peak, so quiet effects are not cut early: a peak of 0.5
    // gives 0.0015.
    const float floor = Peak(samples) * 0.003f;
    while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
    Envelope{.attack = 0, .release = 0.01f}.Apply(samples);
}

void SetLevel(Channels& channels, const Statement& header, float decibels) {
    const float loudness = Loudness(channels);
    // Written as a negation so that a NaN loudness is refused too, before it is divided by.
    if (!(loudness > 1e-4f)) header.Fail(fmt::format("'{}' is silent", header.Words().front()));
    float peak = 0;
    for (Samples& samples : channels) {
        // One factor for all channels keeps their balance. At -20 decibels the target is 0.1, so a
        // loudness of 0.2 gives a factor of 0.5.
        Scale(samples, std::pow(10.0f, decibels / 20) / loudness);
        peak = std::max(peak, Peak(samples));
    }
    if (peak > kHighestPeak) {
        // Rounded down to a whole decibel so that the suggested level fits: a peak of 1.84 at -16
        // is twice the limit, which gives -22.02 and so -23.
        header.Fail(fmt::format("'{}' clips: its level can be {} at most", header.Words().front(),
                                std::floor(decibels + 20 * std::log10(kHighestPeak / peak))));
    }
}

Channels MakeEffect(const Statement& header, std::span<const Statement> layers) {
    Samples effect;
    // The fixed seed makes equal text give equal sound. All layers draw from this one generator.
    Noise noise(1);
    for (const Statement& layer : layers) AddLayer(effect, layer, noise);
    if (const float room = header.Number("room", 0.06f, 0, 1); room > 0) AddRoom(effect, room, 0);
    if (const size_t loop = SampleCount(header.Number("loop", 0, 0, 20)); loop > 0) {
        FoldIntoLoop(effect, loop);
    } else {
        TrimSilentTail(effect);
    }
    return {effect};
}

Channels MakeMusic(const Statement& header, std::span<const Statement> parts) {
    Score score(header);
    for (const Statement& part : parts) score.Add(part);
    Channels channels = score.Mix();
    for (int side : {0, 1}) {
        Samples& samples = channels[static_cast<size_t>(side)];
        AddRoom(samples, header.Number("room", 0.2f, 0, 1), side);
        FoldIntoLoop(samples, SampleCount(score.Seconds()));
    }
    return channels;
}

PackedClip MakeClip(const Statement& header, std::span<const Statement> body) {
    if (!StartsClip(header)) header.Fail("expected 'sound' or 'music'");
    // Subject also makes sure that there is a first word, which SetLevel's messages rely on.
    const std::string& name = header.Subject("a name");
    Channels channels = header.Keyword() == "music" ? MakeMusic(header, body) : MakeEffect(header, body);
    SetLevel(channels, header, header.Number("level", -16, -40, 0));
    // This must follow every read of the header, including those in MakeMusic and MakeEffect, or a
    // valid option would be refused.
    header.RefuseUnreadOptions();
    return {name, EncodeVorbis(channels)};
}

}  // namespace

std::vector<PackedClip> Synthesise(std::string_view source) {
    const std::vector<Statement> statements = Statement::ParseAll(source);
    std::vector<PackedClip> clips;
    for (auto header = statements.begin(); header != statements.end();) {
        // The run ends at the next header or at the end of the source. If the first statement is
        // no header, MakeClip refuses it.
        const auto next = std::find_if(header + 1, statements.end(), StartsClip);
        PackedClip clip = MakeClip(*header, {header + 1, next});
        if (std::ranges::count(clips, clip.name, &PackedClip::name) > 0) {
            header->Fail(fmt::format("there is already a clip named '{}'", clip.name));
        }
        clips.push_back(std::move(clip));
        header = next;
    }
    return clips;
}

}  // namespace sound
