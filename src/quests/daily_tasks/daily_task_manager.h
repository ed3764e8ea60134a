#pragma once

#include "engine/engine.h"

// The rules of the daily tasks.
class DailyTaskManager {
public:
    static bool IsShowAlertPopup();
};
