/*
 * Turns the source text that the FIELDS and ENUM macros capture into field names and enumeration
 * entries. The text is split at its top-level commas, each piece is cut down to a name, and the
 * result is cached by the address of the text. Enum look-ups and FieldList::Add read those caches,
 * whose names are views into the text, so the text must stay in place for the whole run.
 */
#include "engine/core/reflect.h"

#include <strings.h>

#include <charconv>
#include <mutex>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Splits a macro's argument text at the commas that are outside parentheses.
std::vector<std::string_view> SplitArguments(std::string_view source) {
    std::vector<std::string_view> arguments;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= source.size(); ++i) {
        // One step past the end counts as a comma, so that the last argument is added too.
        const char c = i < source.size() ? source[i] : ',';
        depth += (c == '(') - (c == ')');
        // Keeps `Named("amount-list", amounts)` as one argument.
        if (c != ',' || depth > 0) continue;
        const std::string_view argument = Trimmed(source.substr(start, i - start));
        if (!argument.empty()) arguments.push_back(argument);
        start = i + 1;
    }
    return arguments;
}

// "Optional(btnClose_)" is the field "btnClose".
std::string_view FieldName(std::string_view argument) {
    argument = Trimmed(argument.substr(0, argument.find(')')));
    // Cut at its parenthesis, `Named("amount-list", amounts)` leaves "amounts" after the last
    // space. For a plain name nothing is found, and npos + 1 wraps to 0, which removes nothing.
    argument.remove_prefix(argument.find_last_of("( ") + 1);
    if (argument.ends_with('_')) argument.remove_suffix(1);
    return argument;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px" gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::vector<EnumEntry> ParseEnumEntries(std::string_view source) {
    std::vector<EnumEntry> entries;
    int next = 0;
    for (const std::string_view argument : SplitArguments(source)) {
        const std::size_t equals = argument.find('=');
        if (equals != std::string_view::npos) {
            const std::optional<int> value = ParseInt(Trimmed(argument.substr(equals + 1)));
            if (!value) throw Error(Format("The value in '{}' must be a plain number", argument));
            next = *value;
        }
        // Counts on from the last value as the language does: "A = 3, B" gives A 3 and B 4.
        // Without an equals sign, `equals` is npos and the whole argument is taken.
        entries.push_back({FieldName(argument.substr(0, equals)), next++});
    }
    return entries;
}

// The caches are shared, and their entries stay where they are. Storage of a thread's own would cost each thread's
// first use the dynamic loader's lock, which waits for as long as another thread is loading a library.
std::mutex cacheMutex;

const std::vector<std::string_view>& FieldNames(const char* source) {
    static std::unordered_map<const char*, std::vector<std::string_view>> cache;
    const std::lock_guard lock(cacheMutex);
    const auto [entry, isNew] = cache.try_emplace(source);
    if (isNew) {
        for (const std::string_view argument : SplitArguments(source)) entry->second.push_back(FieldName(argument));
    }
    // The reference is used after the lock is released. That holds because an entry is filled
    // once, under the lock, and later insertions do not move it.
    return entry->second;
}

}  // namespace

namespace detail {

const std::vector<EnumEntry>& EnumEntries(const char* source) {
    static std::unordered_map<const char*, std::vector<EnumEntry>> cache;
    const std::lock_guard lock(cacheMutex);
    const auto known = cache.find(source);
    // The right side of the assignment is evaluated first, so when parsing throws, no empty entry
    // is left in the cache.
    return known != cache.end() ? known->second : cache[source] = ParseEnumEntries(source);
}

std::string EnumName(const char* source, int value) {
    for (const EnumEntry& entry : EnumEntries(source)) {
        // When several names share a value, the first one declared is given.
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

std::optional<int> EnumValue(const char* source, std::string_view text) {
    // An exact match wins even when a name in another case comes before it, so the search goes on
    // after finding one of these.
    std::optional<int> inOtherCase;
    for (const EnumEntry& entry : EnumEntries(source)) {
        if (entry.name == text) return entry.value;
        // The views do not end in a null, so the sizes are compared first and bound the
        // comparison.
        if (entry.name.size() == text.size() && strncasecmp(entry.name.data(), text.data(), text.size()) == 0) {
            inOtherCase = entry.value;
        }
    }
    // A number is accepted even when no entry has that value.
    return inOtherCase ? inOtherCase : ParseInt(text);
}

}  // namespace detail

// Takes and returns a Field by value, as do the two below, so they can be nested:
// Optional(Named("id", id_)).
Field Named(std::string_view name, Field field) {
    field.name = name;
    return field;
}

Field Optional(Field field) {
    field.optional = true;
    return field;
}

Field ByName(Field field) {
    field.enumByName = true;
    return field;
}

void FieldList::Add(const char* names, std::initializer_list<Field> added) {
    auto name = FieldNames(names).begin();
    for (Field field : added) {
        // A name given by `Named` is kept, but the iterator still steps past that argument, so
        // that names and fields stay in line. `names` must hold one argument for each field added.
        if (field.name.empty()) field.name = *name;
        fields.push_back(field);
        ++name;
    }
}

const Field* FieldList::Find(std::string_view name) const {
    // The first match wins. FIELDS_WITH_BASE adds the record's own fields before its base's, so
    // they hide base fields of the same name.
    for (const Field& field : fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

template const TypeInfo& TypeOf<bool>();
template const TypeInfo& TypeOf<int>();
template const TypeInfo& TypeOf<std::int64_t>();
template const TypeInfo& TypeOf<float>();
template const TypeInfo& TypeOf<std::string>();
template const TypeInfo& TypeOf<std::vector<int>>();
template const TypeInfo& TypeOf<std::vector<float>>();
template const TypeInfo& TypeOf<std::vector<std::string>>();

}  // namespace engine
