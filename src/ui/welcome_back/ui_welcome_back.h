#pragma once

#include "ui/popups/ui_pop_windows.h"

// A plain greeting for a returning player.
class UIWelcomeBack : public UIPopWindows {
    COMPONENT(UIWelcomeBack, UIPopWindows);
};
