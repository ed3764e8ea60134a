/*
 * Reflected enums for a text's weight and its place in a frame.
 */
#pragma once

#include "engine/core/reflect.h"

namespace engine {

ENUM(FontWeight, ExtraBold, Bold);

ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

}  // namespace engine
