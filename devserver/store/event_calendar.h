#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace devserver {

/// When the server's events run, on its clock. The weekly event runs from Monday 00:00 UTC for six days, and its
/// results show on the Sunday; every week is a new event whose id counts the weeks.
struct WeeklyEvent {
    int id = 0;
    engine::DateTime start;
    engine::DateTime end;
    /// The end of the Sunday on which its results show.
    engine::DateTime resultsEnd;
    std::vector<int> restaurants;
    /// 1 while it runs, 2 while its results show.
    int status = 1;
};

namespace EventCalendar {

/// The server's time form, as the game reads it.
std::string Text(const engine::DateTime& time);
/// The week that holds the moment: running, or showing its results.
WeeklyEvent WeeklyEventAt(const engine::DateTime& now);
/// The event of that id, whatever the moment.
WeeklyEvent WeeklyEventById(int id);
/// The start of the next weekly event after the moment.
engine::DateTime NextWeeklyStart(const engine::DateTime& now);

}  // namespace EventCalendar

}  // namespace devserver
