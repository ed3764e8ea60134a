/*
 * Walks UTF-8 text one character at a time with Next, and builds white space trimming, measuring,
 * cutting and case mapping on that walk. Splitting, replacing and plain searching work on the
 * bytes instead. Text that passes through UTF-32, as case mapping does, comes back with U+FFFD in
 * place of broken bytes. No state is kept between calls.
 */
#include "engine/core/strings.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the character at `position` and steps past it.
char32_t Next(std::string_view text, size_t& position) {
    // The macro reads the first byte unchecked, so position must be below text.size(). It steps at
    // least one byte even over broken input, which lets the callers' loops end.
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), c);
    return static_cast<char32_t>(c);
}

int Utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

// Calls find with the start of each piece and cuts there until it gives npos. "a,,b" gives "a", ""
// and "b", or just "a" and "b" with Empties::Drop. A separator at the very end leaves one more
// empty piece.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, Empties empties, Find find) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        // An empty separator would be found at start again and again without moving on, so the
        // text stays in one piece.
        const size_t end = separatorSize == 0 ? std::string_view::npos : find(start);
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty() || empties == Empties::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        start = end + separatorSize;
    }
}

// Maps one code point to one code point, so a letter whose other case takes several, such as the
// German sharp s, keeps its form.
std::string MapCase(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string codePoints = ToCodePoints(text);
    for (char32_t& c : codePoints) c = static_cast<char32_t>(map(static_cast<UChar32>(c)));
    return FromCodePoints(codePoints);
}

// Empty when the text already fills the width, so padding never cuts a text.
std::string Filler(std::string_view text, int width, char fill) {
    return std::string(static_cast<size_t>(std::max(0, width - Length(text))), fill);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    return Split(text, std::string_view(&separator, 1), empties);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    return SplitWhere(text, separator.size(), empties, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties) {
    return SplitWhere(text, 1, empties, [&](size_t from) { return text.find_first_of(separators, from); });
}

// Text that was put in is not searched again: replacing "aa" by "b" in "aaa" splits it into "" and
// "a" and gives "ba". An empty from leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    size_t start = 0;
    for (size_t position = 0; position < text.size() && IsWhiteSpace(Next(text, position));) start = position;
    return std::string(text.substr(start));
}

// Walks forward, as a white space character may take several bytes, and remembers where the last
// other character ended.
std::string TrimEnd(std::string_view text) {
    size_t end = 0;
    for (size_t position = 0; position < text.size();) {
        if (!IsWhiteSpace(Next(text, position))) end = position;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t start = text.find_first_not_of(characters);
    if (start == std::string_view::npos) return {};
    // Some character is known to stay, so the search from the back finds one too.
    return std::string(text.substr(start, text.find_last_not_of(characters) + 1 - start));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string ToLower(std::string_view text) {
    return MapCase(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, u_toupper);
}

// Equal bytes settle it without converting either text.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a == b || ToUpper(a) == ToUpper(b);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t position = 0; position < text.size();) length += Utf16Units(Next(text, position));
    return length;
}

// Copies the original bytes of each character that lies wholly in the range. With U+1F600 followed
// by "a", start 1 and length 2 cover units 1 and 2: the first character begins at unit 0 and is
// left out, and "a" at unit 2 is kept.
std::string Substring(std::string_view text, int start, int length) {
    // In 64 bits, as start plus the default length would overflow an int.
    const int64_t end = int64_t{start} + length;
    std::string result;
    int64_t unit = 0;
    for (size_t position = 0; position < text.size() && unit < end;) {
        const size_t first = position;
        const int units = Utf16Units(Next(text, position));
        if (unit >= start && unit + units <= end) result += text.substr(first, position - first);
        unit += units;
    }
    return result;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Filler(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Filler(text, width, fill);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) codePoints += Next(text, position);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        char bytes[U8_MAX_LENGTH];
        size_t count = 0;
        // U8_APPEND_UNSAFE checks nothing, so surrogates and values above U+10FFFF are replaced
        // first.
        const char32_t valid = c > UCHAR_MAX_VALUE || U_IS_SURROGATE(c) ? kReplacement : c;
        U8_APPEND_UNSAFE(bytes, count, valid);
        text.append(bytes, count);
    }
    return text;
}

bool IsWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool IsLetter(char32_t c) {
    return u_isalpha(static_cast<UChar32>(c));
}

// True for the decimal digits of every script, not just 0 to 9.
bool IsDigit(char32_t c) {
    return u_isdigit(static_cast<UChar32>(c));
}

}  // namespace engine::Strings
