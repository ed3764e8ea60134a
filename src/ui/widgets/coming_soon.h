#pragma once

#include "ui/popups/ui_pop_windows.h"

// The window that announces what is not there yet.
class ComingSoon : public UIPopWindows {
    COMPONENT(ComingSoon, UIPopWindows);
};
