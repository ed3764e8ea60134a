/*
 * Turns one sprite into quads or triangles, stretched, sliced by its borders, tiled or partly
 * filled. Drawing first settles the box, shrunk when the aspect is kept, then the part of it that
 * a fill shows, and then picks one way to draw. All but the plain and radial ways go through a
 * patch, which ties box points to texture points, so cropping a shape crops its texture instead of
 * squeezing it.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {
namespace {

// Bounds the quads that a tiny sprite in a huge box can cost.
constexpr float kMostTilesASide = 128;

/// Maps the points of a box to those of the texture that is stretched over it.
struct Patch {
    Rect box;
    SpriteUv uv;

    // The box must have a size, since it divides; y grows upwards, so its low edge takes the
    // bottom of the texture.
    Vec2 UvAt(Vec2 point) const {
        const Vec2 t = (point - box.min) / box.Size();
        return {LerpUnclamped(uv.left, uv.right, t.x), LerpUnclamped(uv.bottom, uv.top, t.y)};
    }

    void DrawWithin(Painter& painter, Texture* texture, const Rect& shown) const {
        const Rect part = box.Intersection(shown);
        if (part.IsEmpty()) return;
        const Vec2 low = UvAt(part.min);
        const Vec2 high = UvAt(part.max);
        painter.DrawQuad(texture, part, {low.x, high.y, high.x, low.y});
    }
};

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return border.left + border.right + border.top + border.bottom > 0;
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& box, const Rect& shown, float scale) {
    const SpriteBorder& border = sprite.Border();
    // In a box too small for them, the borders shrink alike along both axes, so that round corners stay round.
    if (const float across = border.left + border.right; across > 0) scale = std::min(scale, box.Width() / across);
    // Two borders of 20 in a box 20 high bring a scale of 1 down to 0.5, so each takes 10.
    if (const float down = border.top + border.bottom; down > 0) scale = std::min(scale, box.Height() / down);

    const Patch whole{{{}, sprite.Size()}, sprite.Uv()};
    const Vec2 innerLow{border.left, border.bottom};
    const Vec2 innerHigh{border.right, border.top};
    // Only the box side is scaled: with borders of 10 at scale 2, a box from 0 to 100 is cut at 0,
    // 20, 80 and 100, while the texture is still cut 10 in from its edges.
    const Vec2 lines[] = {box.min, box.min + innerLow * scale, box.max - innerHigh * scale, box.max};
    const Vec2 uvs[] = {whole.UvAt({}), whole.UvAt(innerLow), whole.UvAt(sprite.Size() - innerHigh),
                        whole.UvAt(sprite.Size())};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Patch slice{{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                              {uvs[column].x, uvs[row + 1].y, uvs[column + 1].x, uvs[row].y}};
            // A side without a border gives slices of no width or height, which are skipped here.
            slice.DrawWithin(painter, sprite.GetTexture().get(), shown);
        }
    }
}

void DrawTiled(Painter& painter, const Sprite& sprite, const Rect& box, float scale) {
    // A sprite 10 wide in a box 2560 wide gets tiles of 20, not 10.
    const Vec2 tile{std::max(sprite.Size().x * scale, box.Width() / kMostTilesASide),
                    std::max(sprite.Size().y * scale, box.Height() / kMostTilesASide)};
    const int columns = CeilToInt(box.Width() / tile.x);
    const int rows = CeilToInt(box.Height() / tile.y);
    const auto corner = [&](int column, int row) { return box.min + tile * Vec2{float(column), float(row)}; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Patch patch{{corner(column, row), corner(column + 1, row + 1)}, sprite.Uv()};
            // Crops the last tiles: in a box 100 wide, the third tile of 40 shows its left half.
            patch.DrawWithin(painter, sprite.GetTexture().get(), box);
        }
    }
}

/// A fan of up to eight triangles, each of which ends at a corner or at the middle of a side.
void DrawRadial(Painter& painter, const Image& image, const Rect& box) {
    const FillOrigin origin = image.fillOrigin;
    const float startTurn = origin == FillOrigin::Right    ? 0
                            : origin == FillOrigin::Left   ? 0.5f
                            : origin == FillOrigin::Bottom ? 0.75f
                                                           : 0.25f;
    const Patch patch{box, image.sprite.Uv()};
    // The point on the box's edge after a share of a full turn. Dividing by the ray's longer side
    // puts it on a square, which is then stretched to the box: from the right, counterclockwise,
    // 0.125 lands on the top right corner.
    const auto rim = [&](float filled) {
        const float angle = 2 * kPi * (startTurn + (image.fillClockwise ? -filled : filled));
        const Vec2 ray{std::cos(angle), std::sin(angle)};
        const Vec2 point = box.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * box.Size() / 2;
        return Painter::Corner{point, patch.UvAt(point)};
    };
    constexpr float kEighth = 0.125f;
    // A fill of 0.3 gives two whole wedges and one from 0.25 to 0.3.
    for (float from = 0; from < image.FillAmount(); from += kEighth) {
        const Painter::Corner wedge[] = {
            {box.Center(), patch.UvAt(box.Center())}, rim(from), rim(std::min(from + kEighth, image.FillAmount()))};
        painter.DrawPolygon(image.sprite.GetTexture().get(), wedge);
    }
}

// At 0.25, a box 200 wide loses 150 from the side opposite its origin.
Rect FilledPart(const Image& image, Rect box) {
    const Vec2 unfilled = box.Size() * (1 - image.FillAmount());
    if (image.fillMethod == FillMethod::Horizontal) {
        image.fillOrigin == FillOrigin::Right ? box.min.x += unfilled.x : box.max.x -= unfilled.x;
    } else {
        image.fillOrigin == FillOrigin::Top ? box.min.y += unfilled.y : box.max.y -= unfilled.y;
    }
    return box;
}

}  // namespace

COMPONENT_FIELDS(Image, sprite, type, preserveAspect, borderScale, fillMethod, fillOrigin, fillClockwise, fillAmount);

// Clamped on reading too, as the field can be set directly.
float Image::FillAmount() const {
    return Clamp01(fillAmount);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite.Size());
}

// An explicit size, or anchors that differ, wins over the sprite's.
void Image::OnTemplateLoaded() {
    if (!node().HasExplicitSize() && node().AnchorMin() == node().AnchorMax()) SetNativeSize();
}

float Image::PreferredWidth() const {
    return sprite.Size().x;
}
float Image::PreferredHeight() const {
    return sprite.Size().y;
}

Rect Image::DrawnBox() const {
    const Rect box = node().LocalRect();
    if (!preserveAspect || !sprite) return box;
    const Vec2 room = box.Size() / sprite.Size();
    const Vec2 size = sprite.Size() * std::min(room.x, room.y);
    // The pivot shares out the spare room: a square sprite in a box of 200 by 100 is drawn 100
    // wide, and starts at 50 with a pivot of 0.5.
    const Vec2 corner = box.min + (box.Size() - size) * node().Pivot();
    return {corner, corner + size};
}

void Image::Draw(Painter& painter) {
    const Rect box = DrawnBox();
    // The divisions by the box's size further on rely on this.
    if (box.IsEmpty()) return;
    const bool filled = type == ImageType::Filled;
    const Rect shown = filled ? FilledPart(*this, box) : box;

    // The order matters: a radial fill ignores borders, and a sprite with borders is sliced
    // whether filled or not, unless its aspect is kept.
    if (filled && fillMethod == FillMethod::Radial) {
        DrawRadial(painter, *this, box);
    } else if (type == ImageType::Tiled && sprite) {
        DrawTiled(painter, sprite, box, borderScale);
    } else if (HasBorder(sprite) && !preserveAspect) {
        DrawSliced(painter, sprite, box, shown, borderScale);
    } else if (filled) {
        Patch{box, sprite.Uv()}.DrawWithin(painter, sprite.GetTexture().get(), shown);
    } else {
        painter.DrawSprite(sprite, box);
    }
}

}  // namespace engine
