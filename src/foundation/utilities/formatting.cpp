#include "foundation/utilities/formatting.h"

#include "foundation/time/time_units.h"

namespace Vostrel::Utilities {

std::string GetTimeSpanString(TimeSpan span, bool showDays, bool showHours, bool showMinutes) {
    std::string text;
    if (span.Days() > 0 || showDays) text += Format("{0}{1} ", span.Days(), TimeUnits::Day());
    if (span.Hours() > 0 || showDays || showHours) text += Format("{0}{1} ", span.Hours(), TimeUnits::Hour());
    if (span.Minutes() > 0 || showDays || showHours || showMinutes)
        text += Format("{0}{1} ", span.Minutes(), TimeUnits::Minute());
    if (span.Days() == 0 && span.Seconds() > 0) text += Format("{0}{1} ", span.Seconds(), TimeUnits::Second());
    return text.empty() ? "0" + TimeUnits::Second() : Strings::TrimEnd(text);
}

std::string GetTimeSpanString(int seconds, bool showDays, bool showHours, bool showMinutes) {
    return GetTimeSpanString(TimeSpan(0, 0, seconds), showDays, showHours, showMinutes);
}

DateTime UnixTimeToDateTime(std::int64_t javaTimeStamp) {
    return DateTime::FromUnixSeconds(javaTimeStamp / 1000).WithKind(DateTimeKind::Unspecified);
}

int GetWeekOfYear(DateTime time) {
    return time.IsoWeek();
}

DateTime FirstDateOfWeek() {
    const DateTime today = DateTime::Today();
    const int daysSinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
    return today.AddDays(-daysSinceMonday);
}

std::string GetMonthName(int month, int year, std::string_view format) {
    if (month < 1 || month > 12) {
        Log::Error("(GetMonthName) error!");
        return {};
    }
    return DateTime(year < 1 ? DateTime::Now().Year() : year, month, 1).ToString(format);
}

float TimeTick(bool isStart) {
    static double mark = 0;
    const double now = Clock::RealTime();
    if (isStart) mark = now;
    return static_cast<float>(now - mark);
}

std::string MoneyShorter(int num, int fraction) {
    constexpr std::pair<int, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [divisor, suffix] : kUnits) {
        if (num < divisor) continue;
        if (fraction < 1) return Format("{}{}", num / divisor, suffix);
        const double value = static_cast<float>(num) / static_cast<float>(divisor);
        const double precision = std::pow(10.0, fraction);
        return Strings::ToString(std::nearbyint(value * precision) / precision) + suffix;
    }
    return Strings::ToString(num);
}

float Angle360(float angle) {
    return std::fmod(angle, 360.f) + (angle < 0 ? 360 : 0);
}

Color HexToColor(std::string_view hex) {
    const std::string digits = Strings::Replace(Strings::Replace(hex, "0x", ""), "#", "");
    const std::string bytes = Strings::FromHex(digits.substr(0, digits.size() == 8 ? 8 : 6));
    if (bytes.size() < 3) throw std::invalid_argument(Format("\"{}\" is no colour", hex));
    const auto channel = [&](size_t index) { return index < bytes.size() ? std::uint8_t(bytes[index]) : 255; };
    return Color::FromBytes(channel(0), channel(1), channel(2), channel(3));
}

Color SetAlpha(Color color, float value) {
    return color.WithAlpha(Clamp01(value));
}

void SetAlpha(Ref<Graphic> graphic, float value) {
    graphic->SetAlpha(Clamp01(value));
}

}  // namespace Vostrel::Utilities
