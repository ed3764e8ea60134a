/*
 * Interpolates one value over time with a cubic Hermite line through sorted keys. Parsing accepts
 * a key only if it is later than the last, and evaluation relies on that order: the binary search
 * needs it, and the divisions by key spacing need gaps above zero. The list constructor takes its
 * keys as given, so its callers must supply the same order.
 */
#include "engine/anim/curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {}

Curve Curve::FromText(std::string_view text) {
    Curve curve;
    std::istringstream stream{std::string(text)};
    // Skipping blanks before the end test lets trailing spaces pass, and gives an empty curve for
    // blank text.
    while (!(stream >> std::ws).eof()) {
        Key key;
        char colon = 0;
        const bool isPair = stream >> key.time >> colon >> key.value && colon == ':';
        if (!isPair || (!curve.IsEmpty() && key.time <= curve.keys_.back().time)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not time:value pairs in rising time", text));
        }
        curve.keys_.push_back(key);
    }
    return curve;
}

std::string Curve::ToText() const {
    std::string text;
    for (const Key& key : keys_) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", key.time, key.value);
    return text;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key later than `time`. A lone key always returns below, so `SlopeAt` is
    // reached only with two keys or more.
    const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;

    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The slopes are per unit of time, hence the factor `span`. For "0:0 0.2:1 1:0" at 0.1, t is
    // 0.5 and the slopes are 5 and 0, so the bend adds 0.125 to 0.5.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next)) * span;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto chord = [this](std::size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    if (index == 0) return chord(0);
    const float before = chord(index - 1);
    if (index + 1 == keys_.size()) return before;
    // The harmonic mean, flat at peaks, is what keeps the line between its keys.
    const float after = chord(index);
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace engine
