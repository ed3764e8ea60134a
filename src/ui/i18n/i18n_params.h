#pragma once

#include "engine/engine.h"

// What takes a placeholder's place: a text, or a number as its text.
struct I18nValue {
    I18nValue() = default;
    I18nValue(const char* value) : text(value) {}
    I18nValue(std::string value) : text(std::move(value)) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    I18nValue(Number value) : text(Strings::ToString(value)) {}
    bool operator==(const I18nValue&) const = default;

    std::string text;
};

// {{"LEVEL", 12}, {"NAME", name}} fills "{[LEVEL]}" and "{[NAME]}".
using I18nParams = OrderedMap<std::string, I18nValue>;
