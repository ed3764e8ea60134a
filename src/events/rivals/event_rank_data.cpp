/*
 * Turns a board row's time text into Unix seconds on first use, with -1 marking a time not yet
 * read.
 */
#include "events/rivals/event_rank_data.h"

#include "foundation/time/date_time_utils.h"

namespace KitchenRival {

int64_t EventRankData::LastTimeUpdate() {
    if (lastTimeUpdateLong != -1) return lastTimeUpdateLong;
    DateTime when = DateTime::Now();
    if (!last_time_update.empty()) DateTimeUtils::TryParseExactFormat(last_time_update, when);
    return lastTimeUpdateLong = when.ToUnixSeconds();
}

}  // namespace KitchenRival
