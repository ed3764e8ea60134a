#pragma once

#include "ui/popups/ui_pop_windows.h"

// Announces a daily quest that is complete.
class DailyQuestAlert : public UIPopWindows {
    COMPONENT(DailyQuestAlert, UIPopWindows);

    void Init(const std::string& title, int questId);
    using Base::Init;
};
