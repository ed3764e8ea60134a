#pragma once

#include "engine/engine.h"
#include "ui/audio/type_audio.h"

namespace Gameplay {

// The voices of the male or of the female customers.
struct CustomerSounds {
    std::vector<TypeAudio> happies;
    std::vector<TypeAudio> angries;
    FIELDS(happies, angries);
};

}  // namespace Gameplay
