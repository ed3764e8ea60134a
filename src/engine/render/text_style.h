#pragma once

#include "engine/core/reflect.h"

namespace engine {

enum class FontWeight { ExtraBold, Bold };
ENUM(FontWeight, ExtraBold, Bold)

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

}  // namespace engine
