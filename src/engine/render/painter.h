#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// What a graphic draws with. It takes shapes in the node's own space, tints and clips them, and adds them to the
/// draw list. Colours are not premultiplied.
class Painter {
public:
    /// A corner of a shape, and the point of the texture that shows there.
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// How the values of an alpha sheet turn into opacity: value * gain + bias, clamped to 0..1.
    struct Ramp {
        float gain = 1;
        float bias = 0;
    };

    Painter(DrawList& list, const Affine& toScreen, const Rect& clip) : list_(list), toScreen_(toScreen), clip_(clip) {}

    /// These start as the graphic's and hold for the shapes that follow.
    Color tint{1, 1, 1, 1};
    Material material = Material::Normal;
    /// The alpha of the groups above.
    float opacity = 1;

    /// The sprite stretched over `box`. An empty sprite draws the plain colour.
    void DrawSprite(const Sprite& sprite, const Rect& box, Color color = {1, 1, 1, 1});
    /// The same, with `box` in a space that `placement` maps into the node's: a bone's, a particle's.
    void DrawSprite(const Sprite& sprite, const Rect& box, const Affine& placement, Color color = {1, 1, 1, 1});
    /// A part of a texture over `box`. A null texture draws the plain colour.
    void DrawQuad(Texture* texture, const Rect& box, const SpriteUv& uv, Color color = {1, 1, 1, 1});
    /// A convex shape of at most eight corners.
    void DrawPolygon(Texture* texture, std::span<const Corner> corners, Color color = {1, 1, 1, 1});
    /// The colour, shaped by a part of an alpha sheet.
    void DrawShape(AlphaSheet& sheet, const Rect& box, const SpriteUv& uv, Ramp ramp, Color color = {1, 1, 1, 1});

    /// Makes the shapes that follow be in world units, for particles that stay behind when their node moves.
    void UseWorldSpace();
    /// How many of the target's pixels one unit of the present space spans.
    float PixelScale() const;

private:
    DrawVertex Prototype(Color color, bool textured) const;
    void Emit(DrawSource source, DrawVertex prototype, const Affine& toScreen, std::span<const Corner> corners);

    DrawList& list_;
    Affine toScreen_;
    Rect clip_;
};

}  // namespace engine
