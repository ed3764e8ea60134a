/*
 * Builds a constant table of operations for each type, so that code holding just a void* and a
 * TypeInfo can read, fill, walk, copy and clear the value. TypeOf returns the table, Describe adds
 * what all types share, and DescribeKind picks the function that fills in the rest. Containers
 * refer to the tables of their elements, so nested types are followed from one table to the next.
 * The void* must point to exactly the type that the table was made for, as the operations cast it
 * back unchecked.
 */
#pragma once

// The per-type half of reflect.h: a few one-line operations for each type. All logic on top is compiled once.
#include "engine/core/reflect.h"

namespace engine {
namespace detail {

// True when T is an instance of Template itself: std::optional<int> is one of std::optional. A
// class derived from an instance does not count.
template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept Record = requires(T& value, FieldList& list) { value.ListRecordFields(list); };
template <class T>
concept ReadsText = requires(std::string_view text) { T::FromText(text); };
// A vector of pairs with integer keys passes this too, which is why DescribeKind tests for a list
// first.
template <class T>
concept MapLike = requires(T& map) { map[map.begin()->first]; };

template <class T>
constexpr TypeInfo DescribeInteger() {
    TypeInfo info{std::is_enum_v<T> ? TypeInfo::Kind::Enum : TypeInfo::Kind::Integer};
    info.getInteger = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); };
    // Stores the number, then compares what was stored with what was asked. Setting a std::uint8_t
    // to 300 stores 44 and returns false, so the value has changed even on failure.
    info.setInteger = [](void* value, std::int64_t number) {
        return static_cast<std::int64_t>(*static_cast<T*>(value) = static_cast<T>(number)) == number;
    };
    if constexpr (ReflectedEnum<T>) info.enumSource = EnumSource(T{});
    return info;
}

template <class T>
constexpr TypeInfo DescribeList() {
    static_assert(!std::is_same_v<typename T::value_type, bool>, "vector<bool> has no addresses; use std::deque<bool>");
    TypeInfo info{TypeInfo::Kind::List};
    // The function is stored, not called, so a type that holds a list of itself can be described.
    info.element = TypeOf<typename T::value_type>;
    // Ignores the key and appends a default element. In a vector the returned address holds only
    // until the next insertion, which may move the elements.
    info.insert = [](void* list, const void*) -> void* { return &static_cast<T*>(list)->emplace_back(); };
    info.each = [](void* list, TypeInfo::Visitor visit, void* context) {
        for (auto& item : *static_cast<T*>(list)) visit(context, nullptr, &item);
    };
    return info;
}

// insert expects the key as a std::string for string keys and as a std::int64_t for all others,
// whatever the map's own key type. each hands out the address of the stored key in its own type.
template <class T>
constexpr TypeInfo DescribeMap() {
    using Key = std::remove_const_t<typename T::value_type::first_type>;
    using GivenKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string, std::int64_t>;
    TypeInfo info{TypeInfo::Kind::Map};
    info.element = TypeOf<typename T::value_type::second_type>;
    info.key = TypeOf<Key>;
    // A key that is already there gives its present value, not a fresh one.
    info.insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[static_cast<Key>(*static_cast<const GivenKey*>(key))];
    };
    info.each = [](void* map, TypeInfo::Visitor visit, void* context) {
        for (auto& entry : *static_cast<T*>(map)) visit(context, &entry.first, &entry.second);
    };
    return info;
}

template <class T>
constexpr TypeInfo DescribeNullable() {
    using Value = std::remove_reference_t<decltype(*std::declval<T&>())>;
    TypeInfo info{TypeInfo::Kind::Nullable};
    info.element = TypeOf<Value>;
    // Replaces whatever was held by a default value. A shared_ptr gets a new object, so others
    // that share the old one keep it unchanged.
    info.insert = [](void* place, const void*) -> void* {
        T& holder = *static_cast<T*>(place);
        if constexpr (kIsA<T, std::shared_ptr>) {
            holder = std::make_shared<Value>();
        } else {
            holder = Value();
        }
        return &*holder;
    };
    info.each = [](void* place, TypeInfo::Visitor visit, void* context) {
        // An empty holder is not visited at all.
        if (T& holder = *static_cast<T*>(place)) visit(context, nullptr, &*holder);
    };
    return info;
}

template <class T>
constexpr TypeInfo DescribeLink() {
    TypeInfo info{TypeInfo::Kind::Link};
    info.getLink = [](const void* link) -> Object* { return static_cast<const T*>(link)->Get(); };
    // A null target or one of another class leaves the link as it was and returns false, so this
    // cannot empty a link; clear does.
    info.setLink = [](void* link, Object* target) {
        auto* typed = dynamic_cast<decltype(std::declval<T>().Get())>(target);
        if (typed) *static_cast<T*>(link) = typed;
        return typed != nullptr;
    };
    // Skips the run-time check, so the caller must already know that the target is of the link's
    // class. Null is accepted and empties the link.
    info.setLinkOfSameClass = [](void* link, Object* target) {
        *static_cast<T*>(link) = static_cast<decltype(std::declval<T>().Get())>(target);
    };
    return info;
}

// A type with both fields and FromText is a Record that can also be read from text. It gets no
// toText.
template <class T>
constexpr TypeInfo DescribeClass() {
    static_assert(Record<T> || ReadsText<T>, "This type needs FIELDS(...), or FromText and ToText");
    TypeInfo info{Record<T> ? TypeInfo::Kind::Record : TypeInfo::Kind::Text};
    if constexpr (Record<T>) {
        info.listFields = [](void* value, FieldList& list) { static_cast<T*>(value)->ListRecordFields(list); };
    } else {
        info.toText = [](const void* value) -> std::string { return static_cast<const T*>(value)->ToText(); };
    }
    if constexpr (ReadsText<T>) {
        info.fromText = [](void* value, std::string_view text) { *static_cast<T*>(value) = T::FromText(text); };
    }
    return info;
}

// The order matters. bool is also an integral type, and std::string has pop_back, so both must be
// met before the broader tests for integers and lists. What matches nothing goes to DescribeClass,
// which refuses to compile a type it cannot handle.
template <class T>
constexpr TypeInfo DescribeKind() {
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) return {TypeInfo::Kind::Bool};
    else if constexpr (std::is_same_v<T, float>) return {TypeInfo::Kind::Float};
    else if constexpr (std::is_same_v<T, double>) return {TypeInfo::Kind::Double};
    else if constexpr (std::is_same_v<T, std::string>) return {TypeInfo::Kind::String};
    else if constexpr (std::is_same_v<T, Json>) return {TypeInfo::Kind::Json};
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return DescribeInteger<T>();
    else if constexpr (kIsA<T, Ref>) return DescribeLink<T>();
    else if constexpr (kIsA<T, std::optional> || kIsA<T, std::shared_ptr>) return DescribeNullable<T>();
    else if constexpr (requires { &T::pop_back; }) return DescribeList<T>();
    else if constexpr (MapLike<T>) return DescribeMap<T>();
    else return DescribeClass<T>();
    // clang-format on
}

template <class T>
constexpr TypeInfo Describe() {
    TypeInfo info = DescribeKind<T>();
    info.assign = [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); };
    // Every described type therefore needs a default constructor and assignment.
    info.clear = [](void* value) { *static_cast<T*>(value) = T(); };
    info.size = sizeof(T);
    // Set when copying the bytes does the same as assign.
    info.plainBytes = std::is_trivially_copyable_v<T> && std::is_trivially_copy_assignable_v<T>;
    return info;
}

}  // namespace detail

// Each type has one table, built by the compiler, so the reference stays valid and needs no set-up
// at launch.
template <class T>
const TypeInfo& TypeOf() {
    static constexpr TypeInfo kInfo = detail::Describe<T>();
    return kInfo;
}

// The everyday types are compiled once.
extern template const TypeInfo& TypeOf<bool>();
extern template const TypeInfo& TypeOf<int>();
extern template const TypeInfo& TypeOf<std::int64_t>();
extern template const TypeInfo& TypeOf<float>();
extern template const TypeInfo& TypeOf<std::string>();
extern template const TypeInfo& TypeOf<std::vector<int>>();
extern template const TypeInfo& TypeOf<std::vector<float>>();
extern template const TypeInfo& TypeOf<std::vector<std::string>>();

}  // namespace engine
