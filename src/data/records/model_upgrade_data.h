#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// The saved state of one kitchen item.
struct ModelUpgradeData {
    int id = 0;
    int lvl = 0;         // 1: nothing bought.
    int eff = 0;         // 1: the upgrade screen has shown the item appear.
    int effgp = 0;       // 1: a level has shown it appear.
    std::string timedv;  // When the delivery ends, in local time; empty for none.
    int claimdv = 0;     // 1: the delivery was collected.
    int forcedv = 0;     // 1: the delivery was ended early.
    FIELDS(id, lvl, eff, effgp, timedv, claimdv, forcedv);

    // The clock that deliveries are written and compared on: the device's, in local time, as for hearts, so that an
    // end written offline reads the same once the server's time is known.
    static DateTime DeliveryNow();
    // Whether the delivery is still on its way.
    bool IsCountdown() const;
    // On its way, or waiting at the door. A level that came at once never had one.
    bool HasUncollectedDelivery() const { return claimdv != 1 && (forcedv == 1 || !timedv.empty()); }
};
