/*
 * Plain data records with defaults, each naming its members in FIELDS. A few of them convert to
 * the engine's Color, Vec2 and Vec3, and ColorAsString also remembers the result of its
 * conversion.
 */
#pragma once

#include "engine/engine.h"

// The pairs, lists, colours and vectors that configuration files are made of.
namespace Vostrel {

struct IntInt {
    int value_1 = 0;
    int value_2 = 0;
    FIELDS(value_1, value_2);
};

struct IntFloat {
    int value_1 = 0;
    float value_2 = 0;
    FIELDS(value_1, value_2);
};

struct IntArray {
    std::vector<int> items;
    FIELDS(items);
};

// Channels from 0 to 255.
struct Color32 {
    int r = 0;
    int g = 0;
    int b = 0;
    // With 0 as the default, a colour given without an alpha is fully transparent.
    int a = 0;
    FIELDS(r, g, b, a);

    // Implicit, so a Color32 can stand where a Color is expected.
    operator Color() const { return Color::FromBytes(r, g, b, a); }
};

struct IntColor32 {
    int value_1 = 0;
    Color32 value_2;
    FIELDS(value_1, value_2);
};

struct StringFloat {
    std::string s;
    float f = 0;
    FIELDS(s, f);
};

struct StringArray {
    std::vector<std::string> items;
    FIELDS(items);

    std::string ToString() const;
};

struct ColorText {
    // Leaves the colour clear, where the other constructor makes it black.
    ColorText() = default;
    // Black unless told otherwise.
    explicit ColorText(std::string text, Color color = Color::Black()) : text(std::move(text)), color(color) {}

    std::string text;
    Color color = Color::Clear();
    FIELDS(text, color);

    const std::string& _Text() const { return text; }
    Color _Color() const { return color; }
};

struct ColorAsString {
    std::string code;
    // Mutable, so that the const Value() can store its result. As the flag and the colour are
    // among the FIELDS, a record filled with `isDecoded` true returns its `value` without looking
    // at `code`. A `code` changed after decoding counts only once the flag is false again.
    mutable bool isDecoded = false;
    mutable Color value = Color::Clear();
    FIELDS(code, isDecoded, value);

    // Decodes `code` the first time only.
    Color Value() const;
};

struct FloatColor32AsString {
    float value_1 = 0;
    ColorAsString value_2;
    FIELDS(value_1, value_2);
};

struct Vector2Custom {
    float x = 0;
    float y = 0;
    FIELDS(x, y);

    Vec2 GetValue() const { return {x, y}; }
    void SetValue(Vec2 value) { *this = {value.x, value.y}; }
    std::string ToString() const;
};

struct Vector3Custom {
    float x = 0;
    float y = 0;
    float z = 0;
    FIELDS(x, y, z);

    Vec3 GetValue() const { return {x, y, z}; }
    void SetValue(Vec3 value) { *this = {value.x, value.y, value.z}; }
};

}  // namespace Vostrel
