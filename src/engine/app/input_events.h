#pragma once

#include "engine/app/letterbox.h"

union SDL_Event;

namespace engine {

/// Feeds a mouse, touch, wheel, key or text event to `Input`, and ignores any other. `windowSize` is in the units of
/// mouse positions, which on a dense display are not pixels.
void FeedInputEvent(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowSize);

}  // namespace engine
