#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A straight piece of a shape's outline, in texels from the sheet's top left corner.
struct Edge {
    Vec2 from;
    Vec2 to;
};

/// Turns a shape's coverage into signed distances to its edges: half the range on an edge, 255 at `spread` texels
/// inside, 0 as far outside. The shape must keep clear of the sheet's rim.
void CoverageToDistance(AlphaSheet& sheet, const std::vector<Edge>& edges, float spread);

}  // namespace engine
