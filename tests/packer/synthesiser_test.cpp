/*
 * Synthesises clips from short text sources, decodes them again and measures the samples. The
 * tests cover pitch and loudness of a tone, the length and seamless loop of a piece of music, and
 * the line and reason given for broken sources.
 */
#include "packer/sound/synthesiser.h"

#include "engine/audio/vorbis_stream.h"
#include "harness/engine_test.h"

namespace {

std::vector<std::int16_t> Decode(const sound::PackedClip& clip, size_t count, bool loop = false) {
    std::vector<std::int16_t> samples(count);
    // Read takes a size in bytes, and a sample has two.
    VorbisStream(clip.bytes).Read({reinterpret_cast<char*>(samples.data()), count * 2}, loop);
    return samples;
}

TEST(Synthesiser, MakesTheAskedPitchAtTheAskedLevel) {
    // The tone lasts 1.2 seconds so that a full second of 44100 samples can be read from inside
    // it.
    const auto clips = sound::Synthesise("sound a level=-20 room=0\n  tone sine pitch=A4 for=1.2  # concert pitch");
    const auto second = Decode(clips.at(0), 44100);
    int cycles = 0;
    double energy = 0;
    for (size_t i = 1; i < second.size(); ++i) {
        // Counts steps from below zero to zero or above, one for each cycle, so a second of A4
        // gives about 440.
        cycles += second[i - 1] < 0 && second[i] >= 0;
        energy += std::pow(second[i] / 32768.0, 2);
    }
    EXPECT_NEAR(cycles, 440, 2);
    // The level is the root mean square in decibels: -20 means 10 to the power of -20/20, which is
    // 0.1 of full scale.
    EXPECT_NEAR(std::sqrt(energy / 44100), 0.1, 0.01);
}

TEST(Synthesiser, MusicLastsExactlyItsBarsAndRingsOverTheSeam) {
    const char* source = "music m tempo=120 beats=3 bars=2\n chords | C | G7 |\n part bell\n | . . . |\n | . . * |";
    const sound::PackedClip clip = sound::Synthesise(source).at(0);
    // Two bars of three beats make six, and at 120 a minute each takes half a second.
    EXPECT_DOUBLE_EQ(VorbisStream(clip.bytes).Seconds(), 3);
    const auto opening = Decode(clip, 4000);
    // The bell is struck on the last beat, at 2.5 seconds. Sound within the first tenth of a
    // second is its tail, carried over the seam to the start.
    EXPECT_GT(*std::max_element(opening.begin(), opening.end()), 1000);

    constexpr size_t kRound = 3 * 44100 * 2;
    const auto looped = Decode(clip, kRound + opening.size(), true);
    // The offset is a whole number of passes, so what follows it must equal the opening sample for
    // sample.
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), looped.begin() + kRound));
    // The same source must give the same bytes on another run.
    EXPECT_EQ(sound::Synthesise(source).at(0).bytes, clip.bytes);
}

TEST(Synthesiser, RefusesBrokenSourcesWithTheirLine) {
    const std::tuple<const char*, int, const char*> cases[]{
        {"\ntone sine pitch=440", 2, "expected 'sound'"},
        {"sound a", 1, "is silent"},
        {"sound a\n tone sine pitch=440 gain=0", 1, "is silent"},
        {"sound a level=0\n tone sine pitch=440", 1, "clips"},
        {"sound a\n tone sine", 2, "needs a pitch"},
        {"sound a\n tone sine pitch=440 decoy=1", 2, "no option 'decoy'"},
        {"sound a\n noise for=nan", 2, "not a number"},
        {"sound a\n notes kazoo C4", 2, "unknown instrument"},
        {"sound a\n noise\nsound a\n noise", 3, "already a clip"},
        {"music m bars=4\n part bass | C2 | C2 | C2 |", 2, "do not fill"},
        {"music m bars=2\n part bass | C2 | 5 |", 2, "'5' in bar 2"},
        {"music m\n chords | H7 |", 2, "not a chord"},
    };
    for (const auto& [source, line, message] : cases) {
        try {
            sound::Synthesise(source);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const sound::SourceError& error) {
            EXPECT_EQ(error.line, line) << source;
            EXPECT_TRUE(std::string(error.what()).find(message) != std::string::npos) << error.what();
        }
    }
}

}  // namespace
