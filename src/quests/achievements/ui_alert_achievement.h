#pragma once

#include "quests/achievements/timed_alert.h"

// Tells on the map that an achievement step can be claimed.
class UIAlertAchievement : public TimedAlert {
    COMPONENT(UIAlertAchievement, TimedAlert);

protected:
    void Announce() override;
    void OnTimeUp() override;
    void OnClickAlert() override;
    void MarkAllAnnounced() override;
};
