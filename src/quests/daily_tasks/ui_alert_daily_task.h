#pragma once

#include "quests/achievements/timed_alert.h"

// Tells on the map that one of the day's tasks can be claimed.
class UIAlertDailyTask : public TimedAlert {
    COMPONENT(UIAlertDailyTask, TimedAlert);

protected:
    void Announce() override;
    void OnTimeUp() override;
    void OnClickAlert() override;
    void MarkAllAnnounced() override;
};
