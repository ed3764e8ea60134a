/*
 * Computes a race's remaining time by subtracting the stable server time from its parsed end time.
 */
#include "events/rivals/event_data.h"

#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"

namespace KitchenRival {

int EventData::GetTimeRemain() const {
    DateTime end;
    DateTimeUtils::TryParseExactFormat(time_to, end);
    return (end - TimeUtils::GetStableServerTime()).WholeSeconds();
}

}  // namespace KitchenRival
