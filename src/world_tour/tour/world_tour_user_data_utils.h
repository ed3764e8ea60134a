#pragma once

#include "engine/engine.h"

// The tour's own change set, which goes to the server apart from the rest of the save.
class WorldTourUserDataUtils {
public:
    static void AddChangedKey(const std::string& category, const std::string& key, const Json& value);
};
