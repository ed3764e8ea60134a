#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

ENUM(Material, Normal, Grey, Additive);

/// Anything that draws, and that a tap can land on. Fields are read anew in each frame, so they can simply be set.
class Graphic : public Component {
    COMPONENT(Graphic, Component);

    Color color{1, 1, 1, 1};
    Material material = Material::Normal;
    /// Whether it stops taps, however transparent it is. Images do at first, other graphics do not.
    bool takesTaps = false;
    /// With a layer named, this graphic alone sorts there at `sortingOrder`, and not with its canvas.
    std::string sortingLayer;
    int sortingOrder = 0;

    /// A second tint, multiplied with `color`. It belongs to the widget that owns the graphic, for its pressed look.
    Color stateTint{1, 1, 1, 1};

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetSorting(std::string layer, int order);

    /// Emits the shapes in the node's own space. The painter applies the colour, material, group alpha and clip.
    /// It is not called while nothing would show, and must not change the scene.
    virtual void Draw(Painter& painter) = 0;
    /// Whether a point in the node's own space is on the graphic: by default, inside the node's rectangle.
    virtual bool Covers(Vec2 localPoint) const;

    /// What layouts ask: the size that the content would like, in layout pixels.
    virtual float PreferredWidth() const { return 0; }
    /// At the node's present width.
    virtual float PreferredHeight() const { return 0; }
};

}  // namespace engine
