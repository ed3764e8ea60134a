#pragma once

#include "engine/core/reflect.h"

namespace engine {

/// `Spring` overshoots and settles in a few quickening swings; `Step` holds the start and jumps at the very end.
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Spring, Step);

/// How far the back eases swing out: by a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The share of the way covered after the share `t` of the time: exactly 0 up to t = 0, and exactly 1 from t = 1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
