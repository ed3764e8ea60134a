#pragma once

#include "engine/engine.h"

// Line and table readers for text out of spreadsheets, and parsers that never throw.
namespace Vostrel::Utilities {

inline constexpr char SPLIT_CHAR_TAB = '\t';
inline constexpr char SPLIT_CHAR_SPACE = ' ';
inline constexpr char SPLIT_CHAR_COMMA = ',';
inline constexpr char SPLIT_CHAR_NEW_LINE = '\n';

using TextLines = std::vector<std::string>;
using TextTable = std::vector<TextLines>;

// These only split into lines, and drop the empty ones. A missing source is logged and gives nothing.
std::optional<TextLines> ReadCSV(std::string_view filepath, bool removeFirstLine);
std::optional<TextLines> ReadCSV_FromText(std::string_view text, bool removeFirstLine);
std::optional<TextLines> ReadCSV_FromResources(std::string_view filepath, bool removeFirstLine);

// Rows of tab-separated cells, without the empty cells and rows. A missing source throws.
std::optional<TextTable> ReadExcelFormat(std::string_view text);
std::optional<TextTable> ReadExcelFormat_FromFile(std::string_view filepath);
std::optional<TextTable> ReadExcelFormat_FromResources(std::string_view filepath);

int Parse(std::string_view value, int defaultValue);
float Parse(std::string_view value, float defaultValue);
DateTime Parse(std::string_view value, DateTime defaultValue);

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}
constexpr bool ToBool(int value) {
    return value != 0;
}

// A separator of one character, for Strings::SplitAny.
inline std::string GetSplitCharArray(char c) {
    return std::string(1, c);
}

// Reads "(1.5,2,3)", and throws for anything else.
Vec3 StringToVector3(std::string_view sVector);
// "Level 12, stage 3" gives 12 and 3.
std::vector<int> SplitPositiveIntNumbersInString(std::string_view text);
TextLines SplitWordsInStringToLines(std::string_view text, int wordsPerLine, char replacebleChar);
int CountWords(std::string_view text);
// Keeps only ASCII letters and digits.
std::string RemoveSpecialCharacters(std::string_view str);

}  // namespace Vostrel::Utilities
