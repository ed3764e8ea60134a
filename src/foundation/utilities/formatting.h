#pragma once

#include "engine/engine.h"

// Durations, dates, amounts and colours, to and from text.
namespace Vostrel::Utilities {

inline constexpr Color Orange = Color::FromBytes(255, 146, 0);

// "1h 2m 5s". A part that is zero shows only when it, or a larger one, is asked for.
std::string GetTimeSpanString(TimeSpan span, bool showDays = false, bool showHours = false, bool showMinutes = false);
std::string GetTimeSpanString(int seconds, bool showDays = false, bool showHours = false, bool showMinutes = false);
// From milliseconds, to the whole second.
DateTime UnixTimeToDateTime(std::int64_t javaTimeStamp);
int GetWeekOfYear(DateTime time);
// This week's Monday.
DateTime FirstDateOfWeek();
// A year below 1 is the current one.
std::string GetMonthName(int month, int year, std::string_view format);
// A stopwatch in real seconds: start it, then read it.
float TimeTick(bool isStart);

// "1.2K", with so many decimals at most.
std::string MoneyShorter(int num, int fraction);
float Angle360(float angle);

// "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument for anything that is not hexadecimal.
Color HexToColor(std::string_view hex);
[[nodiscard]] Color SetAlpha(Color color, float value);
void SetAlpha(Ref<Graphic> graphic, float value);
// These leave the text plain: no label is styled through them.
inline std::string StyleText_Bold(std::string text) {
    return text;
}
inline std::string StyleText(std::string text, Color, bool) {
    return text;
}
inline std::string StyleText(std::string text, Color) {
    return text;
}

}  // namespace Vostrel::Utilities
