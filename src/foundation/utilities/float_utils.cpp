#include "foundation/utilities/float_utils.h"

namespace FloatUtils {

std::string GetExactFormat(float number) {
    return Strings::ToString(number);
}

bool TryParseExact(std::string_view s, float& number) {
    constexpr std::string_view kCurrencySign = "¤";
    const std::optional<float> parsed = Strings::TryParseFloat(Strings::Replace(s, kCurrencySign, ""));
    number = parsed.value_or(0);
    return parsed.has_value();
}

}  // namespace FloatUtils
