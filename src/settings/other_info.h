#pragma once

#include "engine/engine.h"

// What a device says about itself.
struct OtherInfo {
    std::string os;
    std::string language;
    std::string device_name;
    FIELDS(os, language, device_name);
};
