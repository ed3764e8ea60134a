#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// A glyph's place in the atlas. One that draws nothing has no sheet.
struct GlyphImage {
    AlphaSheet* sheet = nullptr;
    SpriteUv uv;
    /// The corners of the image, margin included, in ems from the pen.
    Vec2 low;
    Vec2 high;
};

/// Holds every glyph once, as distances to its edge. That one image serves all sizes, outlines and shadows.
class GlyphAtlas {
public:
    /// Texels to an em.
    static constexpr int kEm = 64;
    /// The margin around a glyph in texels, and the distance that half the range of values stands for.
    static constexpr int kSpread = 15;

    /// `corner` is the field's bottom left, in texels from the pen.
    static GlyphImage Add(const AlphaSheet& field, Vec2 corner);
};

}  // namespace engine
