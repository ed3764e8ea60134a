#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Graphic;
class Node;

/// An enabled graphic with all that it inherits from the nodes above it.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Affine toScreen;
    /// In screen pixels: the screen, cut down by the masks above.
    Rect clip;
    /// The alpha of the groups above.
    float opacity = 1;
    /// Its own switch, and those of its groups and canvases.
    bool takesTaps = false;
    int layer = 0;
    int order = 0;
};

/// The one walk of the scene that both drawing and tapping go by. Results are of the scene as it is at the call.
class DrawOrder {
public:
    /// Every enabled graphic of the active nodes, bottom first.
    static std::vector<PlacedGraphic> Collect();
    /// Those of one subtree as if nothing were above it, with the node's own space mapped by `toScreen`.
    static std::vector<PlacedGraphic> Collect(Node& root, const Affine& toScreen, const Rect& clip);

    /// The graphics that take a tap at this point, topmost first.
    static std::vector<Graphic*> HitTest(Vec2 screenPoint);
    /// The topmost graphic that takes a tap at each point, or null, from one walk for them all.
    static std::vector<Graphic*> TopmostAt(const std::vector<Vec2>& screenPoints);

    /// Replaces the list's content with the graphics' shapes.
    static void Paint(const std::vector<PlacedGraphic>& graphics, DrawList& list);
};

}  // namespace engine
