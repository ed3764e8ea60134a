/*
 * Turns raw text into lines, tables, numbers and dates. The file and resource readers fetch the
 * text, and then all of them split it through LinesOf. The CSV readers return those lines as they
 * are, while the table readers cut each line further at its tabs. The functions hold no state, and
 * answer bad input with an empty optional, a default or an exception, depending on the family.
 */
#include "foundation/utilities/parsing.h"

#include "engine/io/files.h"
#include "foundation/utilities/files.h"

namespace Vostrel::Utilities {
namespace {

using Strings::Empties;

TextLines LinesOf(std::string_view text, bool removeFirstLine) {
    TextLines lines = Strings::Split(text, SPLIT_CHAR_NEW_LINE);
    // The first line goes before the empty ones do. If the text starts with a blank line, that
    // blank is what gets removed, and the line after it stays.
    if (removeFirstLine) lines.erase(lines.begin());
    std::erase(lines, "");
    return lines;
}

// A missing source throws, but a source that exists and is empty gives nothing, by way of
// ReadExcelFormat.
std::optional<TextTable> TableOf(const std::optional<std::string>& text, std::string_view filepath) {
    if (!text) throw IoError(Format("filepath: {}", filepath));
    return ReadExcelFormat(*text);
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<TextLines> ReadCSV(std::string_view filepath, bool removeFirstLine) {
    const std::optional<std::string> text = ReadAllTextSafe(filepath);
    if (!text) {
        Log::Error(Format("(ReadCSV) Not found find at: {}", filepath));
        return std::nullopt;
    }
    // The pairs are replaced first, so that "\r\n" becomes one break and not two.
    return LinesOf(Strings::Replace(Strings::Replace(*text, "\r\n", "\n"), "\r", "\n"), removeFirstLine);
}

std::optional<TextLines> ReadCSV_FromText(std::string_view text, bool removeFirstLine) {
    if (text.empty()) {
        Log::Error("(ReadCSVFromText) Text is null!");
        return std::nullopt;
    }
    return LinesOf(text, removeFirstLine);
}

std::optional<TextLines> ReadCSV_FromResources(std::string_view filepath, bool removeFirstLine) {
    // A missing resource is turned into empty text, so both cases end in the same log line and
    // give nothing.
    return ReadCSV_FromText(ReadAllText_Resources(filepath).value_or(""), removeFirstLine);
}

std::optional<TextTable> ReadExcelFormat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    TextTable rows;
    for (const std::string& line : LinesOf(text, false)) {
        // Dropped cells close up the row: "a", an empty cell and "b" give two cells, with "b" at
        // index 1. A column index therefore holds only for rows without gaps.
        TextLines cells = Strings::Split(line, SPLIT_CHAR_TAB, Empties::Drop);
        if (!cells.empty()) rows.push_back(std::move(cells));
    }
    return rows;
}

std::optional<TextTable> ReadExcelFormat_FromFile(std::string_view filepath) {
    return TableOf(ReadAllTextSafe(filepath), filepath);
}

std::optional<TextTable> ReadExcelFormat_FromResources(std::string_view filepath) {
    return TableOf(ReadAllText_Resources(filepath), filepath);
}

int Parse(std::string_view value, int defaultValue) {
    return Strings::TryParseInt(value).value_or(defaultValue);
}

float Parse(std::string_view value, float defaultValue) {
    return Strings::TryParseFloat(value).value_or(defaultValue);
}

DateTime Parse(std::string_view value, DateTime defaultValue) {
    // The HTTP form is tried first. Its GMT is matched as plain text, so the time is converted to
    // local time here.
    if (const auto httpDate = DateTime::TryParseExact(value, "ddd, dd MMM yyyy HH:mm:ss 'GMT'")) {
        return httpDate->ToLocalTime();
    }
    return DateTime::TryParse(value).value_or(defaultValue);
}

Vec3 StringToVector3(std::string_view sVector) {
    std::string_view numbers = sVector;
    // Brackets are taken off only as a pair, and "1.5,2,3" without them is read as well.
    if (numbers.starts_with('(') && numbers.ends_with(')')) numbers = numbers.substr(1, numbers.size() - 2);
    const TextLines pieces = Strings::Split(numbers, SPLIT_CHAR_COMMA);
    if (pieces.size() != 3) throw Error(Format("This is not a Vector3 string: {}", sVector));
    return {Strings::ParseFloat(pieces[0]), Strings::ParseFloat(pieces[1]), Strings::ParseFloat(pieces[2])};
}

std::vector<int> SplitPositiveIntNumbersInString(std::string_view text) {
    std::string digits(text);
    // A sign or a point separates like any other character: "-5" gives 5, and "1.5" gives 1 and 5.
    std::replace_if(digits.begin(), digits.end(), std::not_fn(IsAsciiDigit), SPLIT_CHAR_SPACE);
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(digits, SPLIT_CHAR_SPACE, Empties::Drop)) {
        // A run of digits that does not parse as an int is left out.
        if (const std::optional<int> number = Strings::TryParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

TextLines SplitWordsInStringToLines(std::string_view text, int wordsPerLine, char replacebleChar) {
    std::u32string characters = Strings::ToCodePoints(text);
    int words = 0;
    for (char32_t& c : characters) {
        // Counts white space, not words, so two spaces in a row count twice. With 2 words a line,
        // "a b c d" has its second space replaced and gives "a b" and "c d". A count below 1
        // replaces nothing.
        if (!Strings::IsWhiteSpace(c) || ++words != wordsPerLine) continue;
        c = static_cast<char32_t>(replacebleChar);
        words = 0;
    }
    // Any `replacebleChar` already in the text splits it too.
    return Strings::Split(Strings::FromCodePoints(characters), replacebleChar, Empties::Drop);
}

int CountWords(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char32_t c : Strings::ToCodePoints(text)) {
        // A word is counted where white space turns into something else, so runs of spaces and
        // spaces at the ends add nothing.
        const bool wasInWord = std::exchange(inWord, !Strings::IsWhiteSpace(c));
        if (inWord && !wasInWord) ++words;
    }
    return words;
}

std::string RemoveSpecialCharacters(std::string_view str) {
    std::string kept(str);
    // Works byte by byte: the bytes of a longer UTF-8 character all lie outside these ranges, so
    // it goes as a whole.
    std::erase_if(kept, [](char c) { return !IsAsciiDigit(c) && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z'); });
    return kept;
}

}  // namespace Vostrel::Utilities
