/*
 * Compares a delivery's saved end with the delivery clock.
 */
#include "data/records/model_upgrade_data.h"

#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"

DateTime ModelUpgradeData::DeliveryNow() {
    return TimeUtils::GetAntiCheatTime();
}

bool ModelUpgradeData::IsCountdown() const {
    DateTime end;
    // An end that cannot be parsed counts as no countdown, and so does one equal to now.
    return claimdv != 1 && forcedv != 1 && DateTimeUtils::TryParseExactFormat(timedv, end) && end > DeliveryNow();
}
