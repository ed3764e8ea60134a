/*
 * Turns sprites, polygons and alpha-sheet shapes into clipped, premultiplied vertices for the draw
 * list. The draw calls take their colour and mode from Prototype, which reads tint, material and
 * opacity at that moment, and hand the corners to Emit. Emit moves the corners to screen space
 * before it clips them, so the clip rectangle has to be in screen space too.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCorners = 8;
// Each side of the clip can add one corner.
using Outline = std::array<Painter::Corner, kMaxCorners + 4>;

constexpr float kModeGrey = 1;
constexpr float kModeShape = -1;

// Goes round the box in order, as Cut treats successive corners as edges. The low edge takes
// uv.bottom because v grows downwards in the texture while y grows upwards.
std::array<Painter::Corner, 4> CornersOf(const Rect& box, const SpriteUv& uv) {
    return {{{box.min, {uv.left, uv.bottom}},
             {{box.max.x, box.min.y}, {uv.right, uv.bottom}},
             {box.max, {uv.right, uv.top}},
             {{box.min.x, box.max.y}, {uv.left, uv.top}}}};
}

/// Keeps the part of a convex outline where Dot(position, inward) is at least `limit`. Returns its corner count.
std::size_t Cut(Outline& outline, std::size_t count, Vec2 inward, float limit) {
    // The copy is needed because a cut can write more corners than it has read, and the last edge
    // needs the first corner again.
    const Outline before = outline;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count && kept < outline.size(); ++i) {
        const Painter::Corner& from = before[i];
        const Painter::Corner& to = before[(i + 1) % count];
        const float fromDepth = Dot(from.position, inward) - limit;
        const float toDepth = Dot(to.position, inward) - limit;
        if (fromDepth >= 0) outline[kept++] = from;
        if ((fromDepth >= 0) != (toDepth >= 0) && kept < outline.size()) {
            // The depths lie on different sides of the limit here, so the divisor is not 0: depths
            // of 3 and -1 give t = 3 / 4.
            const float t = fromDepth / (fromDepth - toDepth);
            outline[kept++] = {LerpUnclamped(from.position, to.position, t), LerpUnclamped(from.uv, to.uv, t)};
        }
    }
    return kept;
}

/// Clipping the shapes themselves, and not with the scissor, lets a batch run on through any number of masks.
std::size_t Clip(Outline& outline, std::size_t count, const Rect& clip) {
    Vec2 low = outline[0].position;
    Vec2 high = low;
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 point = outline[i].position;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    if (high.x <= clip.min.x || low.x >= clip.max.x || high.y <= clip.min.y || low.y >= clip.max.y) return 0;
    if (low.x < clip.min.x) count = Cut(outline, count, {1, 0}, clip.min.x);
    // An upper limit is cut as a lower one with both signs turned: for a limit of 100, a corner at
    // x = 130 has depth -130 + 100 = -30 and goes.
    if (high.x > clip.max.x) count = Cut(outline, count, {-1, 0}, -clip.max.x);
    if (low.y < clip.min.y) count = Cut(outline, count, {0, 1}, clip.min.y);
    if (high.y > clip.max.y) count = Cut(outline, count, {0, -1}, -clip.max.y);
    return count;
}

// Negative and not-a-number values fail the comparison and give 0, values above 1 give 255, and
// 0.5 rounds to 128.
std::uint8_t ToByte(float value) {
    return value > 0 ? std::uint8_t(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, Color color) {
    DrawQuad(sprite.GetTexture().get(), box, sprite.Uv(), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, const Affine& placement, Color color) {
    Texture* texture = sprite.GetTexture().get();
    Emit({texture, nullptr}, Prototype(color, texture), toScreen_ * placement, CornersOf(box, sprite.Uv()));
}

void Painter::DrawQuad(Texture* texture, const Rect& box, const SpriteUv& uv, Color color) {
    DrawPolygon(texture, CornersOf(box, uv), color);
}

void Painter::DrawPolygon(Texture* texture, std::span<const Corner> corners, Color color) {
    Emit({texture, nullptr}, Prototype(color, texture), toScreen_, corners);
}

void Painter::DrawShape(AlphaSheet& sheet, const Rect& box, const SpriteUv& uv, Ramp ramp, Color color) {
    DrawVertex prototype = Prototype(color, false);
    prototype.gain = ramp.gain;
    prototype.bias = ramp.bias;
    Emit({nullptr, &sheet}, prototype, toScreen_, CornersOf(box, uv));
}

void Painter::UseWorldSpace() {
    toScreen_ = Camera::View();
}

// The determinant is the factor by which areas grow, so its root evens out unequal scales: 2 by 8
// gives 4, times the density. The absolute value admits mirrored nodes.
float Painter::PixelScale() const {
    return std::sqrt(std::abs(toScreen_.Determinant())) * list_.density;
}

DrawVertex Painter::Prototype(Color color, bool textured) const {
    color = color * tint;
    if (material == Material::Grey)
        color.r = color.g = color.b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const float alpha = Clamp01(color.a) * opacity;

    DrawVertex vertex;
    // Additive keeps its premultiplied colour but writes alpha 0, so that premultiplied blending
    // leaves what lies behind at full strength and adds to it.
    vertex.color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                    ToByte(material == Material::Additive ? 0 : alpha)};
    vertex.mode = !textured ? kModeShape : material == Material::Grey ? kModeGrey : 0;
    vertex.bias = 1;
    return vertex;
}

void Painter::Emit(DrawSource source, DrawVertex prototype, const Affine& toScreen, std::span<const Corner> corners) {
    // All four bytes must be 0 to skip a shape, since an additive one has alpha 0 and still shows.
    // More than eight corners could overrun the outline.
    if (prototype.color == decltype(prototype.color){} || corners.size() > kMaxCorners) return;

    Outline outline;
    std::size_t count = 0;
    for (const Corner& corner : corners) outline[count++] = {toScreen.Apply(corner.position), corner.uv};
    count = Clip(outline, count, clip_);

    // Kept between calls, because setting up a dozen vertices would cost more than the four that are mostly used.
    static std::array<DrawVertex, std::tuple_size_v<Outline>> vertices;
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& corner = outline[i];
        prototype.x = corner.position.x;
        prototype.y = corner.position.y;
        prototype.u = corner.uv.x;
        prototype.v = corner.uv.y;
        vertices[i] = prototype;
    }
    list_.Add(source, {vertices.data(), count});
}

}  // namespace engine
