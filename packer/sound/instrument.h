#pragma once

#include <string_view>
#include <vector>

#include "samples.h"

namespace sound {

/// A timbre: sine partials that die away each at its own pace, and a breath or strike of noise.
struct Instrument {
    struct Partial {
        float ratio;  ///< Of the note's frequency.
        float gain;
        float decay;  ///< Seconds to fall to about a third at middle C; 0 holds.
    };
    struct Hiss {
        float gain = 0;
        float frequency = 2000;
        float decay = 0;
    };

    std::vector<Partial> partials{};
    Hiss hiss{};
    float attack = 0.002f;
    float release = 0.08f;  ///< How long it rings on after the note is let go.
    float vibrato = 0;      ///< Share of the frequency.
    float chorus = 0;       ///< How far a second, quieter voice is out of tune.
    float bend = 0;         ///< How far above (or below) its pitch a note begins.
    float drumPitch = 0;    ///< A drum's own frequency, used when a part strikes it with `x`.

    static const Instrument* Find(std::string_view name);

    /// One note held for `seconds`, peaking at 1.
    Samples Play(float frequency, float seconds) const;
};

}  // namespace sound
