/*
 * Finds each texel's nearest outline edge, then rewrites the sheet's coverage in place as signed
 * distance. Edges are first offered to the texels around them, and the sweeps then pass them from
 * row to row, so seeding must come first. Coverage gives the sign, the edge gives the length.
 */
#include "engine/render/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The nearest edge of each texel. Texels on the outline measure theirs, and two sweeps hand the edges on to their
/// neighbours, which is far quicker than trying every edge everywhere.
class NearestEdges {
public:
    NearestEdges(int width, int height, const std::vector<Edge>& edges)
        : width_(width), height_(height), storage_(std::size_t(width) * height), cells_(storage_.data()) {
        for (const Edge& edge : edges) Seed(edge);
        Sweep(1);
        Sweep(-1);
    }

    float Distance(int index) const { return std::sqrt(cells_[index].squared); }

private:
    struct Cell {
        const Edge* edge = nullptr;
        float squared = 1e9f;
    };

    void Offer(int x, int y, const Edge* edge) {
        Cell& cell = cells_[y * width_ + x];
        if (!edge || edge == cell.edge) return;
        const float ex = edge->to.x - edge->from.x;
        const float ey = edge->to.y - edge->from.y;
        float dx = float(x) + 0.5f - edge->from.x;
        float dy = float(y) + 0.5f - edge->from.y;
        // Where the texel's centre projects onto the edge, held to 0..1 so that an end is the
        // nearest point beyond it. For an edge from (0, 0) to (4, 0), texel (6, 2) gives 6.5 / 4,
        // held to 1, and 12.5 squared. The tiny addend avoids 0 / 0 on an edge without length.
        const float along = (dx * ex + dy * ey) / (ex * ex + ey * ey + 1e-9f);
        const float t = along < 0 ? 0 : along > 1 ? 1 : along;
        dx -= t * ex;
        dy -= t * ey;
        if (const float squared = dx * dx + dy * dy; squared < cell.squared) cell = {edge, squared};
    }

    void Seed(const Edge& edge) {
        const Vec2 span = edge.to - edge.from;
        // Samples lie at most one texel apart on either axis, so their 3 by 3 blocks leave no gap.
        const int steps = int(std::max(std::abs(span.x), std::abs(span.y))) + 1;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = edge.from + span * (float(step) / float(steps));
            for (int y = int(point.y) - 1; y <= int(point.y) + 1; ++y) {
                for (int x = int(point.x) - 1; x <= int(point.x) + 1; ++x) Offer(x, y, &edge);
            }
        }
    }

    void Sweep(int direction) {
        // The rim is skipped, as its texels lack a neighbour on one side.
        for (int y = direction > 0 ? 1 : height_ - 2; y > 0 && y < height_ - 1; y += direction) {
            const Cell* row = cells_ + y * width_;
            const Cell* rowBefore = row - direction * width_;
            for (int x = 1; x < width_ - 1; ++x) {
                Offer(x, y, rowBefore[x].edge);
                Offer(x, y, rowBefore[x - 1].edge);
                Offer(x, y, rowBefore[x + 1].edge);
                Offer(x, y, row[x - 1].edge);
            }
            for (int x = width_ - 2; x > 0; --x) Offer(x, y, row[x + 1].edge);
        }
    }

    int width_;
    int height_;
    // Declared before cells_, which points into it.
    std::vector<Cell> storage_;
    Cell* cells_;
};

}  // namespace

void CoverageToDistance(AlphaSheet& sheet, const std::vector<Edge>& edges, float spread) {
    const NearestEdges nearest(sheet.width, sheet.height, edges);
    int index = 0;
    for (std::uint8_t& value : sheet.values) {
        float distance = nearest.Distance(index++);
        // Where two contours overlap, an edge runs through the inside and must not show as a crack.
        if (value == 255) distance = std::max(distance, 0.5f);
        // With a spread of 15, 7.5 texels inside gives 0.75 and 7.5 outside 0.25. A texel that no
        // edge reached is some 31,600 away and clamps to an end.
        const float level = 0.5f + (value >= 128 ? distance : -distance) / (2 * spread);
        value = std::uint8_t(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f);
    }
}

}  // namespace engine
