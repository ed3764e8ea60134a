/*
 * Plays written music into a stereo mix. Add takes one statement at a time: 'chords' replaces the
 * current harmony and 'part' is played at once against it, so chords must come before the parts
 * that use them. PlayPart has StrokesOf lay the words out in time, FrequenciesOf turn each into
 * pitches and Note render or reuse the sound. Positions are counted in bars until SecondsAt
 * applies metre, swing and tempo.
 */
#include "score.h"

#include <fmt/core.h>

#include <cmath>

namespace sound {

Score::Score(const Statement& header)
    : tempo_(header.Number("tempo", 120, 40, 300)),
      beats_(static_cast<int>(header.Number("beats", 4, 1, 12))),
      bars_(static_cast<int>(header.Number("bars", 8, 1, 128))),
      swing_(header.Number("swing", 0.5f, 0.5f, 0.75f)) {}

void Score::Add(const Statement& statement) {
    if (statement.Keyword() != "chords" && statement.Keyword() != "part") {
        statement.Fail(fmt::format("music is made of 'chords' and 'part', not '{}'", statement.Keyword()));
    }
    // StrokesOf takes a remainder by the number of written bars, so there must be at least one.
    if (statement.Bars().empty()) statement.Fail(fmt::format("'{}' has no bars", statement.Keyword()));
    if (statement.Keyword() == "chords") {
        SetChords(statement);
    } else {
        PlayPart(statement);
    }
    statement.RefuseUnreadOptions();
}

void Score::SetChords(const Statement& statement) {
    chords_.clear();
    for (const std::vector<std::string>& bar : statement.Bars()) {
        chords_.emplace_back();
        for (const std::string& word : bar) {
            const std::optional<Chord> chord = Chord::Parse(word);
            if (!chord) statement.Fail(fmt::format("'{}' is not a chord", word));
            chords_.back().push_back(*chord);
        }
    }
}

void Score::PlayPart(const Statement& part) {
    const Instrument* instrument = Instrument::Find(part.Subject("an instrument"));
    if (!instrument) part.Fail(fmt::format("unknown instrument '{}'", part.Words().front()));
    const float gain = part.Number("gain", 1, 0, 10);
    // Pan becomes an angle from 0 to a quarter turn, whose cosine and sine are the left and right
    // gains. In the middle both are 0.71, and their squares always add up to 1, so moving a part
    // does not change its power.
    const float angle = (part.Number("pan", 0, -1, 1) + 1) * kPi / 4;
    const float hold = part.Number("hold", 0.9f, 0.05f, 4);
    const float strum = part.Number("strum", 0.004f, 0, 0.2f);

    for (const Stroke& stroke : StrokesOf(part)) {
        const std::vector<float> frequencies = FrequenciesOf(stroke, part, *instrument);
        const auto seconds = static_cast<float>(SecondsAt(stroke.end) - SecondsAt(stroke.start)) * hold;
        // No player is exact: each stroke is a little late and a little uneven, and softer off the beat.
        double start = SecondsAt(stroke.start) + 0.003 * (1 + hand_.Next());
        // Fractions of a bar rarely multiply back exactly, so a stroke counts as on the beat when
        // it is within a millionth of one, early or late.
        const bool onBeat = std::abs(std::remainder(stroke.start * beats_, 1.0)) < 1e-6;
        const float level = gain * (onBeat ? 1 : 0.82f) * (1 + 0.08f * hand_.Next()) /
                            std::sqrt(static_cast<float>(frequencies.size()));
        for (float frequency : frequencies) {
            const Samples& note = Note(*instrument, frequency, seconds);
            MixInto(mix_[0], note, SampleCount(start), level * std::cos(angle));
            MixInto(mix_[1], note, SampleCount(start), level * std::sin(angle));
            // Later notes of a chord enter a little after the earlier ones; at 0.004, three notes
            // spread over 8 ms.
            start += strum;
        }
    }
}

std::vector<Score::Stroke> Score::StrokesOf(const Statement& part) const {
    const auto last = static_cast<float>(bars_);
    // Bars are written from 1 with both ends included. "from 3 to 6" becomes 2 up to but not
    // including 6: four bars, which two written bars fill by playing twice.
    const int from = static_cast<int>(part.Number("from", 1, 1, last)) - 1;
    const int to = static_cast<int>(part.Number("to", last, static_cast<float>(from + 1), last));
    const int written = static_cast<int>(part.Bars().size());
    if ((to - from) % written != 0) part.Fail(fmt::format("{} bars do not fill {} evenly", written, to - from));

    std::vector<Stroke> strokes;
    bool sounding = false;
    for (int bar = from; bar < to; ++bar) {
        const std::vector<std::string>& words = part.Bars()[static_cast<size_t>((bar - from) % written)];
        // The words share the bar evenly, so four words are a quarter of a bar each.
        const double step = 1.0 / static_cast<double>(words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            const double start = bar + step * static_cast<double>(i);
            if (words[i] == "-") {
                // A dash stretches the last stroke, even over a bar line, since sounding outlives
                // the bar. After a rest it only prolongs the silence: "C4 - . -" is one stroke
                // from 0 to 0.5.
                if (sounding) strokes.back().end = start + step;
                continue;
            }
            sounding = words[i] != ".";
            if (sounding) strokes.push_back({words[i], start, start + step});
        }
    }
    return strokes;
}

std::vector<float> Score::FrequenciesOf(const Stroke& stroke, const Statement& part,
                                        const Instrument& instrument) const {
    if (stroke.word == "x" && instrument.drumPitch > 0) return {instrument.drumPitch};

    std::vector<int> notes = ParseNotes(stroke.word);
    // Words of one character that are not notes are read against the harmony. The low option is
    // read only here.
    if (notes.empty() && stroke.word.size() == 1 && !chords_.empty()) {
        const std::vector<std::string> low = part.Steps("low");
        const std::optional<int> lowest = low.empty() ? kMiddleC : ParseNote(low.front());
        if (!lowest) part.Fail(fmt::format("'{}' is not a note", low.front()));
        const std::vector<Chord>& bar = chords_[static_cast<size_t>(stroke.start) % chords_.size()];
        // The chords of a bar share it evenly, and the list of bars repeats. With two chords, a
        // stroke at 0.5 picks the second; the small addition keeps rounding from landing it on the
        // one before.
        const Chord& chord =
            bar[static_cast<size_t>(std::fmod(stroke.start, 1.0) * static_cast<double>(bar.size()) + 1e-6)];
        if (stroke.word == "*") notes = chord.Voicing(*lowest);
        // Degree finds nothing for '*', so the voicing stands. Any other unknown character leaves
        // notes empty and fails below.
        if (const std::optional<int> note = chord.Degree(stroke.word[0], *lowest)) notes = {*note};
    }
    if (notes.empty())
        part.Fail(fmt::format("cannot play '{}' in bar {}", stroke.word, static_cast<int>(stroke.start) + 1));

    std::vector<float> frequencies;
    for (int note : notes) frequencies.push_back(FrequencyOf(note));
    return frequencies;
}

const Samples& Score::Note(const Instrument& instrument, float frequency, float seconds) {
    // Lengths are cut to hundredths of a second for the key, so 0.454 and 0.459 share whichever
    // was rendered first. The instrument's address serves as its identity because Find returns
    // pointers into one fixed table.
    const auto [note, isNew] = notes_.try_emplace({&instrument, frequency, static_cast<int>(seconds * 100)});
    if (isNew) note->second = instrument.Play(frequency, seconds);
    return note->second;
}

double Score::SecondsAt(double bar) const {
    double beat = 0;
    const double within = std::modf(bar * beats_, &beat);
    // Swing is the share of a beat its first half takes; 0.5 changes nothing. With four beats,
    // tempo 120 and swing 0.6, bar 1.125 is beat 4.5, which moves to 4.6 and so to 2.3 seconds.
    const double swung = within < 0.5 ? within * 2 * swing_ : swing_ + (within - 0.5) * 2 * (1 - swing_);
    return (beat + swung) * 60 / tempo_;
}

}  // namespace sound
