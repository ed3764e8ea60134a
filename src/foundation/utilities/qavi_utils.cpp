/*
 * Compares dotted version texts as lists of numbers, and looks for symbols in text.
 */
#include "foundation/utilities/qavi_utils.h"

namespace Qavi::Utilities::QaviUtils {
namespace {

std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(version, '.')) {
        // A piece that is no number becomes -1, so the test below refuses it together with
        // negative ones: "1.x" gives 1 and -1, and throws.
        numbers.push_back(Strings::TryParseInt(piece).value_or(-1));
    }
    if (numbers.size() >= 2 && numbers.size() <= 4 && AllOf(numbers, [](int n) { return n >= 0; })) return numbers;
    const Error error(Format("\"{}\" is no version", version));
    Log::Info(Format(" Version compare error: {}", error.what()));
    throw error;
}

}  // namespace

int VersionCompare(std::string_view strVerCurrent, std::string_view strVerTarget) {
    const std::vector<int> current = VersionNumbers(strVerCurrent);
    const std::vector<int> target = VersionNumbers(strVerTarget);
    if (current == target) return 0;
    // Compares number by number from the left, so "1.10" is above "1.9". When one list is the
    // start of the other, the shorter is lower.
    return current < target ? -1 : 1;
}

bool HasSpecialChars(std::string_view text) {
    return AnyOf(Strings::ToCodePoints(text),
                 [](char32_t c) { return !Strings::IsLetter(c) && !Strings::IsDigit(c) && !Strings::IsWhiteSpace(c); });
}

}  // namespace Qavi::Utilities::QaviUtils
