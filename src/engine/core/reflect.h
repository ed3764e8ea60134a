#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

// One line names a record's fields, and one an enumeration's values. JSON, templates and cloning work from them.
//
//     ENUM(BOOST_TYPE, MONEY_MAKER = 0, TEFLON = 1);
//     struct Reward {
//         BOOST_TYPE type{};
//         std::vector<int> amounts;
//         FIELDS(type, Named("amount-list", amounts));
//     };
//
// A field can be a number, bool, string, ENUM, Json, record, vector, map (keyed by string, number or ENUM), optional,
// shared_ptr, Ref, or a type with `static T FromText(std::string_view)` and `std::string ToText() const`.
// A trailing underscore is not part of a field's name, so `class_` is "class".
#define FIELDS(...)                                  \
    template <class List>                            \
    void ListRecordFields(List& fieldList_) {        \
        fieldList_.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                                \
    static_assert(true)

#define FIELDS_WITH_BASE(BaseRecord, ...)            \
    template <class List>                            \
    void ListRecordFields(List& fieldList_) {        \
        fieldList_.Add(#__VA_ARGS__, {__VA_ARGS__}); \
        BaseRecord::ListRecordFields(fieldList_);    \
    }                                                \
    static_assert(true)

// Values are plain decimal numbers, or left to count up. NESTED_ENUM is the form for use inside a class.
#define ENUM(Name, ...)                                       \
    enum class Name { __VA_ARGS__ };                          \
    [[maybe_unused]] constexpr const char* EnumSource(Name) { \
        return #__VA_ARGS__;                                  \
    }                                                         \
    static_assert(true)

#define NESTED_ENUM(Name, ...)                      \
    enum class Name { __VA_ARGS__ };                \
    friend constexpr const char* EnumSource(Name) { \
        return #__VA_ARGS__;                        \
    }                                               \
    static_assert(true)

namespace engine {

class Json;
class FieldList;

struct EnumEntry {
    std::string_view name;
    int value;
};

namespace detail {
const std::vector<EnumEntry>& EnumEntries(const char* source);
std::string EnumName(const char* source, int value);
std::optional<int> EnumValue(const char* source, std::string_view text);
}  // namespace detail

template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires(T value) { EnumSource(value); };

// A value without a name gives its number.
template <ReflectedEnum T>
std::string EnumName(T value) {
    return detail::EnumName(EnumSource(value), static_cast<int>(value));
}

// Takes a name, in any case, or a number.
template <ReflectedEnum T>
std::optional<T> ParseEnum(std::string_view text) {
    const std::optional<int> value = detail::EnumValue(EnumSource(T{}), text);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <ReflectedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumEntry& entry : detail::EnumEntries(EnumSource(T{}))) values.push_back(static_cast<T>(entry.value));
    return values;
}

// What generic code can do with a value of some type. Only the members of its kind are set.
struct TypeInfo {
    enum class Kind { Bool, Integer, Float, Double, String, Enum, Json, Text, Record, List, Map, Nullable, Link };
    using Getter = const TypeInfo& (*)();
    using Visitor = void (*)(void* context, const void* key, void* element);

    Kind kind;
    void (*assign)(void* value, const void* from) = nullptr;
    std::size_t size = 0;
    // Whether assigning it copies its bytes and no more, so that a run of such values can be copied at once.
    bool plainBytes = false;
    void (*clear)(void* value) = nullptr;

    std::int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, std::int64_t number) = nullptr;
    const char* enumSource = nullptr;

    void (*fromText)(void* value, std::string_view text) = nullptr;
    std::string (*toText)(const void* value) = nullptr;
    void (*listFields)(void* value, FieldList& list) = nullptr;

    Getter element = nullptr;
    Getter key = nullptr;
    // A map takes its key as a std::string or a std::int64_t; `each` passes the key as it is stored.
    void* (*insert)(void* container, const void* key) = nullptr;
    void (*each)(void* container, Visitor visit, void* context) = nullptr;

    Object* (*getLink)(const void* value) = nullptr;
    bool (*setLink)(void* value, Object* target) = nullptr;
    // For a target of the very class of the one linked now, which needs no cast to find it as the link's class.
    void (*setLinkOfSameClass)(void* value, Object* target) = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

// A typed place in memory.
struct Field {
    Field(void* place, const TypeInfo& info) : address(place), type(&info) {}
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Field>)
    Field(T& value) : address(&value), type(&TypeOf<T>()) {}

    void* address;
    const TypeInfo* type;
    std::string_view name;
    bool optional = false;
    bool enumByName = false;
};

// Gives a field another name in JSON and templates.
Field Named(std::string_view name, Field field);
// A Ref that may have no node in its template; in JSON, a member that is left out while it is null.
Field Optional(Field field);
// An enumeration that is written as its name.
Field ByName(Field field);

class FieldList {
public:
    // `names` is the source text of `fields`, and must be a literal.
    void Add(const char* names, std::initializer_list<Field> fields);
    const Field* Find(std::string_view name) const;

    std::vector<Field> fields;
};

}  // namespace engine

#include "engine/core/type_of.h"
