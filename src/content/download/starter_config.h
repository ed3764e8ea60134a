#pragma once

#include "engine/engine.h"

// The start-up switches that relax the checks on downloaded files.
struct StarterConfig {
    bool IgnoreValidate = false;
    bool IgnoreHash = false;
    FIELDS(IgnoreValidate, IgnoreHash);
};
