#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "instrument.h"
#include "pitch.h"
#include "statement.h"

namespace sound {

/// A piece of music being played into two channels, part by part.
class Score {
public:
    explicit Score(const Statement& header);

    /// Takes a `chords` or a `part` statement.
    void Add(const Statement& statement);

    /// The length of its bars. The last notes ring on beyond it.
    double Seconds() const { return SecondsAt(bars_); }
    const Channels& Mix() const { return mix_; }

private:
    /// A written note or chord; times are in bars.
    struct Stroke {
        std::string word;
        double start;
        double end;
    };

    void SetChords(const Statement& statement);
    void PlayPart(const Statement& part);
    std::vector<Stroke> StrokesOf(const Statement& part) const;
    std::vector<float> FrequenciesOf(const Stroke& stroke, const Statement& part, const Instrument& instrument) const;
    const Samples& Note(const Instrument& instrument, float frequency, float seconds);
    double SecondsAt(double bar) const;

    float tempo_;
    int beats_;
    int bars_;
    float swing_;
    std::vector<std::vector<Chord>> chords_;
    std::map<std::tuple<const Instrument*, float, int>, Samples> notes_;
    Noise hand_{1};
    Channels mix_{2};
};

}  // namespace sound
