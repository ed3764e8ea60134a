#pragma once

#include "engine/engine.h"

namespace Vostrel {

// A flag that may also be not given.
ENUM(BOOL_EXTRA, USELESS, TRUE, FALSE);

namespace Utilities {

constexpr bool IsTrue(BOOL_EXTRA value) {
    return value == BOOL_EXTRA::TRUE;
}

constexpr bool IsNotUseless(BOOL_EXTRA value) {
    return value != BOOL_EXTRA::USELESS;
}

}  // namespace Utilities
}  // namespace Vostrel
