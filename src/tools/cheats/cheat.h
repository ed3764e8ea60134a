#pragma once

#include "engine/engine.h"

// The developer file "cheat.txt": a key on each line, with its value after a backslash.
class Cheat {
public:
    static bool Get(const std::string& key);
    static int Get(const std::string& key, int fallback);
    static float Get(const std::string& key, float fallback);
    static std::string Get(const std::string& key, const std::string& fallback);
};
