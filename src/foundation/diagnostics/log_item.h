/*
 * Turns mixed values into text: the constructors convert implicitly, so one inline LogItems list
 * can hold numbers, enum names, vectors and objects side by side.
 */
#pragma once

#include "engine/core/strings.h"
#include "engine/engine.h"

// Any value that goes into a log line or an exception's message, as its text. An absent one reads "null".
struct LogItem {
    LogItem(std::nullptr_t) : text("null") {}
    // Building a std::string from a null pointer is undefined, so null is tested first.
    LogItem(const char* value) : text(value ? value : "null") {}
    LogItem(std::string value) : text(std::move(value)) {}
    LogItem(std::string_view value) : text(value) {}
    // bool and char are arithmetic too, so they also come through here.
    template <class T>
        requires std::is_arithmetic_v<T>
    LogItem(T value) : text(Strings::ToString(value)) {}
    template <ReflectedEnum T>
    LogItem(T value) : text(EnumName(value)) {}
    // A present value goes through its own LogItem, so it reads just as it would outside the
    // optional.
    template <class T>
    LogItem(const std::optional<T>& value) : LogItem(value ? LogItem(*value) : LogItem(nullptr)) {}
    // Two decimals each: 1.5 and 2 read "(1.50, 2.00)".
    LogItem(Vec2 value) : text(Format("({:.2f}, {:.2f})", value.x, value.y)) {}
    LogItem(Vec3 value) : text(Format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z)) {}
    template <class T>
    LogItem(const Ref<T>& object) : text(object ? object->Name() : "null") {}
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    LogItem(const T& value) : text(value.ToString()) {}

    std::string text;
};

using LogItems = std::initializer_list<LogItem>;
