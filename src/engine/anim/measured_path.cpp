/*
 * Flattens each kind of path into points, with the length travelled so far stored beside each, so
 * that a share of the length can be looked up as a position. All shapes go through `AddPoint`,
 * which keeps both vectors equally long and the lengths strictly rising. `At` needs this for its
 * search and its division.
 */
#include "engine/anim/measured_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPiecesPerSegment = 24;

}  // namespace

MeasuredPath::MeasuredPath(Vec2 start, const std::vector<Vec2>& points, PathType type) : points_{start}, distances_{0} {
    switch (type) {
        case PathType::Linear:
            for (Vec2 point : points) AddPoint(point);
            break;
        case PathType::CatmullRom:
            AddSpline(points);
            break;
        case PathType::CubicBezier:
            // Each group of three holds the end point first and then its two controls; an
            // incomplete last group is ignored.
            for (std::size_t i = 0; i + 2 < points.size(); i += 3) AddBezier(points[i + 1], points[i + 2], points[i]);
            break;
    }
}

Vec2 MeasuredPath::At(float share) const {
    // A path without length has a single point, and so no piece to interpolate on.
    if (points_.size() == 1 || share == 1) return points_.back();
    const float distance = share * distances_.back();
    // Leaving the first and last entries out of the search keeps `next` on a real piece, which is
    // then extended for shares outside 0..1. With lengths 0 and 10, a share of 1.1 gives t = 1.1.
    const std::size_t next =
        std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return points_[next - 1] + (points_[next] - points_[next - 1]) * t;
}

void MeasuredPath::AddPoint(Vec2 point) {
    const Vec2 step = point - points_.back();
    const float distance = distances_.back() + step.Length();
    // Compares the rounded sums, so a step too short to change the total is dropped as well, and
    // no piece can divide by zero.
    if (distance == distances_.back()) return;
    points_.push_back(point);
    distances_.push_back(distance);
}

void MeasuredPath::AddBezier(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    const Vec2 start = points_.back();
    for (int piece = 1; piece <= kPiecesPerSegment; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerSegment;
        const float u = 1 - t;
        AddPoint(start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
                 end * (t * t * t));
    }
}

void MeasuredPath::AddSpline(std::vector<Vec2> knots) {
    if (knots.empty() || knots.front() != points_.front()) knots.insert(knots.begin(), points_.front());
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec2 before = knots[i == 0 ? 0 : i - 1];
        const Vec2 after = knots[std::min(i + 2, knots.size() - 1)];
        // The tangent at a knot is half the chord between its neighbours, and a Bezier control
        // lies a third of the tangent away, hence the sixth. An end knot stands in for its missing
        // neighbour.
        AddBezier(knots[i] + (knots[i + 1] - before) / 6, knots[i + 1] - (after - knots[i]) / 6, knots[i + 1]);
    }
}

}  // namespace engine
