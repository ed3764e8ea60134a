#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Helpers for UTF-8 text. Nothing here depends on the device's locale.
namespace engine::Strings {

enum class Empties { Keep, Drop };

// With Empties::Keep an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties = Empties::Keep);

// Replaces every occurrence.
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// These remove Unicode white space, or any of the given ASCII characters.
[[nodiscard]] std::string Trim(std::string_view text);
[[nodiscard]] std::string TrimStart(std::string_view text);
[[nodiscard]] std::string TrimEnd(std::string_view text);
[[nodiscard]] std::string Trim(std::string_view text, std::string_view characters);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// Lengths and positions in UTF-16 units, which is how limits on names and chat lines are counted.
int Length(std::string_view text);
// The range is held within the text, and a character that it would cut in two is left out.
[[nodiscard]] std::string Substring(std::string_view text, int start, int length = INT32_MAX);
[[nodiscard]] std::string PadLeft(std::string_view text, int width, char fill = ' ');
[[nodiscard]] std::string PadRight(std::string_view text, int width, char fill = ' ');

// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
bool IsWhiteSpace(char32_t c);
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);

// Blanks around the number and a sign are allowed; anything else, or a value out of range, gives nothing. The
// floating-point forms also take commas between thousands and an exponent.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
// These throw std::invalid_argument.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// The default text of a value: the shortest that reads back the same ("1.5", "2", "1E+20"); "True" or "False".
std::string ToString(float value);
std::string ToString(double value);
template <class T>
    requires std::is_integral_v<T>
std::string ToString(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

// Fixed(1.5, 2) is "1.50". Halves round away from zero.
std::string Fixed(double value, int decimals);
// As Fixed, without trailing zeros: Rounded(1.5, 2) is "1.5".
std::string Rounded(double value, int maxDecimals);
// Grouped(1234567) is "1,234,567".
std::string Grouped(int64_t value, std::string_view separator = ",");
// ZeroPadded(7, 3) is "007".
std::string ZeroPadded(int64_t value, int digits);

// Joins a range of texts or numbers.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined += gap;
        gap = separator;
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(item)>>) {
            joined += ToString(item);
        } else {
            joined += item;
        }
    }
    return joined;
}

// Raw bytes travel in a std::string throughout the engine. The decoders throw std::invalid_argument.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
// Writes lower case; reads either case, and skips blanks between bytes.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
// Also reads "+" as a blank. A broken escape stays as it is.
std::string UrlUnescape(std::string_view text);

}  // namespace engine::Strings
