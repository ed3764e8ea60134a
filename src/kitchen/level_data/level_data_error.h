#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Level data that cannot be played: the operation that met it stops with the text, headed by the time and the level,
// and a developer build shows it on its panel too.
class LevelDataError {
public:
    [[noreturn]] static void Raise(const std::string& log);
    // Forgets the last error shown, as a level starts.
    static void Clear();
};

}  // namespace Gameplay
