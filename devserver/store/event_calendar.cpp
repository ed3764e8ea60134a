/*
 * Turns a moment into a week number counted from Monday 5 January 1970, and a week number into the
 * event's dates, with no stored state.
 */
#include "devserver/store/event_calendar.h"

namespace devserver::EventCalendar {

using namespace engine;

namespace {

// Monday 5 January 1970, the first week's start.
constexpr int64_t kEpochDays = 4;
constexpr int kRunDays = 6;
constexpr int kWeekDays = 7;

DateTime WeekStart(int64_t week) {
    return DateTime(TimeSpan::kTicksPerDay *
                        (DateTime::FromUnixSeconds(0).Ticks() / TimeSpan::kTicksPerDay + kEpochDays + week * kWeekDays),
                    DateTimeKind::Utc);
}

}  // namespace

std::string Text(const DateTime& time) {
    return time.ToString("yyyy/MM/dd HH:mm:ss");
}

WeeklyEvent WeeklyEventById(int id) {
    WeeklyEvent event;
    event.id = id;
    event.start = WeekStart(id);
    event.end = event.start.AddDays(kRunDays);
    event.resultsEnd = event.start.AddDays(kWeekDays);
    event.restaurants = {1, 4, 6};
    return event;
}

WeeklyEvent WeeklyEventAt(const DateTime& now) {
    const int64_t days = now.ToUniversalTime().Ticks() / TimeSpan::kTicksPerDay -
                         DateTime::FromUnixSeconds(0).Ticks() / TimeSpan::kTicksPerDay - kEpochDays;
    // Integer division rounds toward zero, so days before the first Monday are shifted to round
    // down: Sunday 4 January 1970 gives days = -1, and (-1 - 7 + 1) / 7 is week -1, not 0.
    const int64_t week = days >= 0 ? days / kWeekDays : (days - kWeekDays + 1) / kWeekDays;
    WeeklyEvent event = WeeklyEventById(static_cast<int>(week));
    // The end is exclusive: at Sunday 00:00 UTC exactly the status is already 2.
    event.status = now.ToUniversalTime() < event.end ? 1 : 2;
    return event;
}

DateTime NextWeeklyStart(const DateTime& now) {
    // One week's resultsEnd is the next week's start, so a call at Monday 00:00 exactly gives the
    // Monday after.
    return WeeklyEventAt(now).resultsEnd;
}

}  // namespace devserver::EventCalendar
