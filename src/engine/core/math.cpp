/*
 * Reads vectors and colours from text, and does the rounding, stepping, rectangle and transform
 * work that the header only declares. Text that cannot be read throws Error, except in
 * Color::Parse, which returns nothing so that the caller can choose. The conversions to int all
 * end in TruncateToInt, which guards the cast.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// Spaces and commas are skipped in any number, and none is needed where a sign starts the next
// number: "1-2" gives 1 and -2.
std::vector<float> ParseNumbers(std::string_view text, std::size_t most) {
    std::vector<float> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at == ' ' || *at == ',') {
            ++at;
            continue;
        }
        const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
        if (error != std::errc()) throw Error(Format("'{}' is not a list of numbers", text));
        at = next;
    }
    if (numbers.empty() || numbers.size() > most) throw Error(Format("'{}' should be up to {} numbers", text, most));
    return numbers;
}

std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> kColors[] = {
        {"white", Color::White()},    {"black", Color::Black()},      {"clear", Color::Clear()},
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},     {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& [known, color] : kColors) {
        if (known == name) return color;
    }
    return std::nullopt;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Ends in falling order work: from 10 to 0, the value 7.5
    // gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Landing on the target within the last step prevents overshooting: 0 towards 10 by 4 goes 4,
    // 8, 10.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000, and never falls below about
    // 1e-9, so that tiny values can still match zero.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f});
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double that int cannot hold is undefined, so the range is tested first. The bounds
    // reach one further because the fraction is dropped: 2147483647.5 still fits. NaN fails both
    // tests and gives the lowest int.
    return value > Limits::min() - 1.0 && value < Limits::max() + 1.0 ? static_cast<int>(value) : Limits::min();
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vec2 Vec2::FromText(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text, 2);
    // With one number, front and back are the same element, so "2" gives (2, 2).
    return {numbers.front(), numbers.back()};
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
}

Vec3 Vec3::FromText(std::string_view text) {
    std::vector<float> numbers = ParseNumbers(text, 3);
    // One number fills all three places, but two leave z at zero: "2" gives (2, 2, 2) and "2 3"
    // gives (2, 3, 0).
    numbers.resize(3, numbers.size() == 1 ? numbers[0] : 0);
    return {numbers[0], numbers[1], numbers[2]};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (const std::optional<Color> named = NamedColor(text)) return named;
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha starts full, so text without alpha digits is opaque.
    unsigned char bytes[4] = {0, 0, 0, 255};
    for (std::size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* const first = text.data() + channel * digits;
        // Comparing the end pointer also rejects a half-read pair such as "1g", where from_chars
        // stops early without an error.
        if (std::from_chars(first, first + digits, bytes[channel], 16).ptr != first + digits) return std::nullopt;
        // Repeats the digit, so f becomes ff (255) and 8 becomes 88 (136).
        if (digits == 1) bytes[channel] *= 0x11;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::FromText(std::string_view text) {
    if (const std::optional<Color> color = Parse(text)) return *color;
    throw Error(Format("'{}' is not a colour", text));
}

// Rectangles that do not meet give a max below the min on some axis, which IsEmpty reports as
// empty.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kDegreesToRadians);
    const float sine = std::sin(degrees * kDegreesToRadians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 across = xAxis * (rect.Width() / 2);
    const Vec2 up = yAxis * (rect.Height() / 2);
    // Absolute values make the reach hold for any turn or mirroring: a 2 by 2 square turned 45
    // degrees reaches about 1.41 each way from its centre.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Set last, because it needs the inverted axes. Scale 2 with origin (6, 0) gives axes of 0.5
    // and origin (-3, 0), which takes (6, 0) back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace engine
