#pragma once

#include "engine/engine.h"

// Remembers on the device for which version of the game the what's-new window was shown.
class SupportWhatNew {
public:
    static constexpr const char* kVersionKey = "what_new";

    static void SetKeyShowWhatNew();
    // A first run stores its version, so only an update makes it due.
    static bool IsShowWhatNew();
};
