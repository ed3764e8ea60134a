#pragma once

#include "engine/engine.h"

namespace KitchenRival {

// The kinds of race. COUNT also stands for none.
ENUM(EVENT_TYPE, COMBO_MANIA, JOYOUS_JAMBOREE, GOLDEN_STAR_GALA, COUNT);

}  // namespace KitchenRival
