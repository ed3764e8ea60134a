#pragma once

#include "engine/engine.h"

// An alert of the operating system. Its texts are shown as they stand.
struct NativePopupData {
    std::string title;
    std::string message;
    std::string positiveBtn;
    std::string negativeBtn;
    Action onPositiveBtn;
    Action onNegativeBtn;
    // Whether it can be dismissed without a button.
    bool cancelable = false;
};
