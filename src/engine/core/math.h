#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/reflect.h"

namespace engine {

constexpr float kPi = 3.14159265f;
constexpr float kDegreesToRadians = kPi / 180;
constexpr float kRadiansToDegrees = 180 / kPi;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
// Unlike std::clamp it allows min > max, where min wins.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
bool Approximately(float a, float b);
// Halves round to the even neighbour. A value that no int can hold gives the lowest int.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

struct Vec2 {
    float x = 0;
    float y = 0;
    FIELDS(x, y);

    // "x y", or one number for both.
    static Vec2 FromText(std::string_view text);
    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const;
    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
constexpr Vec2 operator*(float k, Vec2 a) {
    return a * k;
}
constexpr Vec2 operator/(Vec2 a, float k) {
    return {a.x / k, a.y / k};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
    return a = a - b;
}
constexpr Vec2& operator*=(Vec2& a, float k) {
    return a = a * k;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

// The game is flat: z is carried for data that has one, and never changes what is drawn or tapped.
struct Vec3 {
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}
    constexpr operator Vec2() const { return {x, y}; }

    float x = 0;
    float y = 0;
    float z = 0;
    FIELDS(x, y, z);

    static Vec3 FromText(std::string_view text);
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    FIELDS(r, g, b, a);

    // "#rgb", "#rrggbb", "#rrggbbaa" (the # is optional) or a plain name such as "white", "black", "red", "clear".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromText(std::string_view text);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Color operator-(Color p, Color q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}
constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
constexpr Color operator*(Color p, float k) {
    return {p.r * k, p.g * k, p.b * k, p.a * k};
}

struct Rect {
    Vec2 min;
    Vec2 max;
    FIELDS(min, max);

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A flat transformation: a point p goes to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A collapsed transformation has none, and sends every point to zero.
    Affine Inverse() const;
};

constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
}

}  // namespace engine
