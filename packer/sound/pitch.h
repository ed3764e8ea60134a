#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sound {

/// Notes are counted in semitones, with middle C ("C4") at 60.
inline constexpr int kMiddleC = 60;

float FrequencyOf(int note);

/// Reads "C4", "F#5" or "Bb2".
std::optional<int> ParseNote(std::string_view text);

/// Reads "C4+E4+G4"; empty when any of it is not a note.
std::vector<int> ParseNotes(std::string_view text);

/// A harmony such as "Am7", which accompanying parts play from.
struct Chord {
    int root = 0;                ///< Semitones above C.
    std::vector<int> intervals;  ///< Semitones above the root, rising.

    static std::optional<Chord> Parse(std::string_view text);

    /// The chord's 1, 3, 5, 7 or 8, counted from its first root at or above `lowest`.
    std::optional<int> Degree(char degree, int lowest) const;
    /// Every note within the octave above `lowest`, so that one chord leads smoothly to the next.
    std::vector<int> Voicing(int lowest) const;
};

}  // namespace sound
