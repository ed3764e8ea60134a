#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// The two forms in which dates are saved and sent to the server: "2024/03/05 07:08:09" and "2024/03/05".
namespace DateTimeUtils {

std::string ToStringFormatExact(DateTime time);
std::string ToShortDateStringExact(DateTime time);

// On failure these give the earliest date.
bool TryParseExactFormat(std::string_view text, DateTime& result);
bool TryParseExactShortDateFormat(std::string_view text, DateTime& result);
// Reads the full form, and leaves `value` alone on failure.
void TryParseExact(std::string_view text, DateTime& value);

// The last second of the current local day.
DateTime GetTomorrowTimeStamp();
// False for any two stamps.
bool IsSameDays(std::int64_t first, std::int64_t second);
DateTime FromBinary(std::int64_t binary);

}  // namespace DateTimeUtils
