#pragma once

#include "engine/engine.h"

// Keeps bad words out of chat and names.
class WordFilterManager {
public:
    static void Init();
};
