/*
 * Turns written notes and chords into semitone numbers and those into frequencies. ParseNote and
 * Chord::Parse both start with TakePitchClass, which eats the letter and accidental and leaves the
 * octave or chord kind to be read. Text that does not fit gives an empty result, and the caller
 * reports it.
 */
#include "pitch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "statement.h"

namespace sound {
namespace {

// Degree picks by position, so '3' on a sus4 chord gives the 5 and '7' on a sixth chord gives the
// 9.
const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},     {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6, 9}}, {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}},
};

/// Takes a letter and its sharp or flat off the front of the text.
std::optional<int> TakePitchClass(std::string_view& text) {
    // A letter's place in this string is its semitone, the spaces standing for black keys: E is 4,
    // F is 5. The result is not wrapped, so Cb is -1 and "Cb4" rightly becomes 59, the note B3.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pitch = static_cast<int>(kKeyboard.find(text[0]));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        pitch += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pitch;
}

// The remainder of a negative number is negative in C++, hence the second 12. For C above 55, -55
// % 12 is -7, which becomes 5 and gives 60.
int FirstAtOrAbove(int pitchClass, int lowest) {
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

}  // namespace

float FrequencyOf(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

std::optional<int> ParseNote(std::string_view text) {
    const std::optional<int> pitch = TakePitchClass(text);
    if (!pitch || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
    // Octave 4 has to begin at 60, so the octave counts from -1: "F#5" is 6 + 12 * 6 = 78.
    return *pitch + 12 * (text[0] - '0' + 1);
}

std::vector<int> ParseNotes(std::string_view text) {
    std::vector<int> notes;
    for (const std::string& name : Split(std::string(text), '+')) {
        const std::optional<int> note = ParseNote(name);
        if (!note) return {};
        notes.push_back(*note);
    }
    return notes;
}

std::optional<Chord> Chord::Parse(std::string_view text) {
    const std::optional<int> root = TakePitchClass(text);
    // The lookup needs what TakePitchClass left over: "Am7" gives root 9 and then "m7".
    const auto kind = kChordKinds.find(text);
    if (!root || kind == kChordKinds.end()) return std::nullopt;
    return Chord{*root, kind->second};
}

std::optional<int> Chord::Degree(char degree, int lowest) const {
    const size_t index = std::string_view("13578").find(degree);
    if (index == std::string_view::npos) return std::nullopt;
    // A chord of three notes has the octave in place of a seventh.
    return FirstAtOrAbove(root, lowest) + (index < intervals.size() ? intervals[index] : 12);
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> notes;
    // Each tone is folded into the octave separately, which may invert the chord: Am from 60 gives
    // 69, 60 and 64, hence the sort.
    for (int interval : intervals) notes.push_back(FirstAtOrAbove(root + interval, lowest));
    std::ranges::sort(notes);
    return notes;
}

}  // namespace sound
