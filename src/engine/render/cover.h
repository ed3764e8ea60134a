#pragma once

#include <array>
#include <memory>

#include "engine/render/graphic.h"

namespace engine {

struct AlphaSheet;

/// A hole in a cover, in the cover's own space. One with no width or no height is closed.
struct Hole {
    Vec2 center;
    /// The radii, or half the sides.
    Vec2 halfSize;
};

/// A plain colour over the node's rectangle with soft-edged holes, which let light and taps through.
class Cover : public Graphic {
    COMPONENT(Cover, Graphic);

    static constexpr int kHolesOfAKind = 3;

    Cover() { takesTaps = true; }

    std::array<Hole, kHolesOfAKind> circles{};
    std::array<Hole, kHolesOfAKind> rects{};

    void CloseHoles();

    void Draw(Painter& painter) override;
    bool Covers(Vec2 localPoint) const override;

private:
    struct Stencil;

    std::shared_ptr<Stencil> stencil_;
};

}  // namespace engine
