/*
 * Draws a rectangle with soft-edged holes and leaves the holes out of its hit test. Draw keeps an
 * opacity sheet, remakes it only when the box or a hole has changed, and stretches it over the
 * node. Covers measures the same distance functions instead of reading the sheet, so its edge runs
 * along the middle of the soft rim.
 */
#include "engine/render/cover.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {
namespace {

// The holes' edges are soft, so a coarse stencil shows no steps.
constexpr int kStencilWidth = 512;
constexpr int kStencilHeight = 256;
constexpr float kSoftEdge = 16;
constexpr float kCornerRadius = 24;

using Holes = std::array<Hole, Cover::kHolesOfAKind>;
/// How far a point is outside a hole's edge; negative inside.
using EdgeDistance = float (*)(const Hole&, Vec2);

// Has to be checked before measuring: CircleDistance and Punch divide by the half sizes.
bool IsOpen(const Hole& hole) {
    return hole.halfSize.x > 0 && hole.halfSize.y > 0;
}

// Exact for a circle, but scaled down along an ellipse's longer axis: with half sizes 100 and 50,
// a point 110 out on the long axis gives 0.1 * 50 = 5.
float CircleDistance(const Hole& hole, Vec2 point) {
    return (((point - hole.center) / hole.halfSize).Length() - 1) * std::min(hole.halfSize.x, hole.halfSize.y);
}

// Measures from the centre of the corner's arc. With half sizes 100 and 60, a point 110 to the
// right of the centre has x = 34 and y = -36, which gives 34 - 24 = 10.
float RectDistance(const Hole& hole, Vec2 point) {
    const float radius = std::min({kCornerRadius, hole.halfSize.x, hole.halfSize.y});
    const float x = std::abs(point.x - hole.center.x) - hole.halfSize.x + radius;
    const float y = std::abs(point.y - hole.center.y) - hole.halfSize.y + radius;
    return Vec2{std::max(x, 0.0f), std::max(y, 0.0f)}.Length() + std::min(std::max(x, y), 0.0f) - radius;
}

bool AnyContains(const Holes& holes, EdgeDistance distance, Vec2 point) {
    return std::ranges::any_of(holes, [&](const Hole& hole) { return IsOpen(hole) && distance(hole, point) < 0; });
}

bool Same(const Holes& a, const Holes& b) {
    return std::ranges::equal(
        a, b, [](const Hole& p, const Hole& q) { return p.center == q.center && p.halfSize == q.halfSize; });
}

void Punch(AlphaSheet& sheet, const Rect& box, const Hole& hole, EdgeDistance distance) {
    if (!IsOpen(hole)) return;
    const Vec2 texel = box.Size() / Vec2{kStencilWidth, kStencilHeight};
    // Both half sizes grow by one factor, as CircleDistance stretches the rim along the longer
    // axis: 100 by 50 reaches 132 by 66.
    const Vec2 reach = hole.halfSize * (1 + kSoftEdge / std::min(hole.halfSize.x, hole.halfSize.y));
    const Vec2 low = (hole.center - reach - box.min) / texel;
    const Vec2 high = (hole.center + reach - box.min) / texel;
    for (int y = std::max(FloorToInt(low.y), 0); y < std::min(CeilToInt(high.y), kStencilHeight); ++y) {
        for (int x = std::max(FloorToInt(low.x), 0); x < std::min(CeilToInt(high.x), kStencilWidth); ++x) {
            const Vec2 point = box.min + texel * Vec2{float(x) + 0.5f, float(y) + 0.5f};
            // Goes from 0 at 8 units inside the edge to 1 at 8 units outside; on the edge 0.5
            // gives an opacity of 127.
            const float t = Clamp01(0.5f + distance(hole, point) / kSoftEdge);
            std::uint8_t& value = sheet.values[y * kStencilWidth + x];
            // The minimum keeps one hole's rim from covering another hole that it overlaps.
            value = std::min(value, std::uint8_t(255 * t * t * (3 - 2 * t)));
        }
    }
}

}  // namespace

/// The cover's opacity, bottom row first, with what it was made from.
struct Cover::Stencil {
    AlphaSheet sheet{kStencilWidth, kStencilHeight};
    Rect box;
    Holes circles;
    Holes rects;
};

COMPONENT_FIELDS(Cover);

void Cover::CloseHoles() {
    circles = rects = {};
}

bool Cover::Covers(Vec2 localPoint) const {
    return Graphic::Covers(localPoint) && !AnyContains(circles, CircleDistance, localPoint) &&
           !AnyContains(rects, RectDistance, localPoint);
}

void Cover::Draw(Painter& painter) {
    const Rect box = node().LocalRect();
    if (box.IsEmpty()) return;
    if (!stencil_) stencil_ = std::make_shared<Stencil>();

    Stencil& stencil = *stencil_;
    if (stencil.box != box || !Same(stencil.circles, circles) || !Same(stencil.rects, rects)) {
        stencil.box = box;
        stencil.circles = circles;
        stencil.rects = rects;
        // Punch only lowers values, so without this refill a hole that moved would stay open at
        // its old place.
        std::ranges::fill(stencil.sheet.values, std::uint8_t{255});
        for (const Hole& hole : circles) Punch(stencil.sheet, box, hole, CircleDistance);
        for (const Hole& hole : rects) Punch(stencil.sheet, box, hole, RectDistance);
        stencil.sheet.MarkChanged(0, kStencilHeight);
    }
    // Row 0 of the sheet lies at the box's lowest y, hence 0 at the bottom and 1 at the top.
    painter.DrawShape(stencil.sheet, box, {.left = 0, .top = 1, .right = 1, .bottom = 0}, {});
}

}  // namespace engine
