#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

/// The one view that every canvas shares: it looks at the world's origin and sees 10 units from bottom to top.
class Camera {
public:
    static constexpr float kWorldHeight = 10;

    static float PixelsPerUnit();
    /// The screen's size in world units.
    static Vec2 WorldSize();

    static Vec2 WorldToScreen(Vec2 world);
    static Vec2 ScreenToWorld(Vec2 screen);
    /// The point in the node's own space, whose origin is its pivot: the local position that a child would need.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
    static Vec2 LocalToScreen(const Node& node, Vec2 local);
    /// The upright box around the node's rectangle, in screen pixels.
    static Rect ScreenRect(const Node& node);

    /// From the world to the screen.
    static Affine View();
};

}  // namespace engine
