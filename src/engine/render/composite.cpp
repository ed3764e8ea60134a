#include "engine/render/composite.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/side_threads.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Each thread takes a band of rows at a time and draws every triangle that reaches into it, in the list's order.
constexpr int kBandRows = 32;
static_assert(std::endian::native == std::endian::little, "a pixel's word has its first byte lowest");

/// What a slot of a batch samples, held until the picture is made.
struct Source {
    std::shared_ptr<const Picture> picture;
    const AlphaSheet* sheet = nullptr;
};

// a * b / 255, rounded to the nearest, for bytes.
int Scale(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// A value that varies linearly over a triangle, in the window's pixels.
struct Plane {
    double at = 0;  // at the pixel whose centre is the origin of the window
    double dx = 0;
    double dy = 0;

    double At(double x, double y) const { return at + dx * x + dy * y; }
};

struct Point {
    double x = 0;
    double y = 0;
};

/// One side of a triangle as a bound on the pixels of a row.
struct Side {
    Point from;  // the end that comes first, top to bottom and then left to right, so that the triangles on both
    Point to;    // sides of a shared edge find the same crossings
    bool bindsLeft = false;
    bool level = false;
    bool levelKeepsBelow = false;
};

struct Triangle {
    std::array<Side, 3> sides;
    int firstRow = 0;
    int endRow = 0;
    Plane u, v, r, g, b, a;
    bool plainTint = false;
    const Source* source = nullptr;
    int mode = 0;
    float gain = 0;
    float bias = 0;
};

Plane PlaneThrough(const std::array<Point, 3>& at, const std::array<double, 3>& value) {
    const double ax = at[1].x - at[0].x, ay = at[1].y - at[0].y;
    const double bx = at[2].x - at[0].x, by = at[2].y - at[0].y;
    const double area = ax * by - bx * ay;
    const double fa = value[1] - value[0], fb = value[2] - value[0];
    Plane plane;
    plane.dx = (fa * by - fb * ay) / area;
    plane.dy = (ax * fb - bx * fa) / area;
    plane.at = value[0] - plane.dx * at[0].x - plane.dy * at[0].y;
    return plane;
}

std::optional<Triangle> SetUp(const std::array<const DrawVertex*, 3>& corners, const Source* source, Vec2 size,
                              const Rect& viewport, int height) {
    std::array<Point, 3> at;
    for (int i = 0; i < 3; ++i) {
        const double x = viewport.min.x + double(corners[i]->x) / size.x * viewport.Width();
        const double fromBottom = viewport.min.y + double(corners[i]->y) / size.y * viewport.Height();
        at[i] = {x, height - fromBottom};
    }
    const double area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
    if (area == 0 || !std::isfinite(area)) return std::nullopt;

    Triangle triangle;
    for (int i = 0; i < 3; ++i) {
        Point from = at[i];
        Point to = at[(i + 1) % 3];
        const Point& third = at[(i + 2) % 3];
        if (to.y < from.y || (to.y == from.y && to.x < from.x)) std::swap(from, to);
        Side& side = triangle.sides[i];
        side.from = from;
        side.to = to;
        side.level = from.y == to.y;
        // Which side of the line the triangle lies on, by its third corner.
        const double toward = (to.x - from.x) * (third.y - from.y) - (to.y - from.y) * (third.x - from.x);
        if (side.level) {
            side.levelKeepsBelow = third.y > from.y;
        } else {
            side.bindsLeft = toward < 0;
        }
    }
    const double top = std::min({at[0].y, at[1].y, at[2].y});
    const double bottom = std::max({at[0].y, at[1].y, at[2].y});
    const double left = std::min({at[0].x, at[1].x, at[2].x});
    const double right = std::max({at[0].x, at[1].x, at[2].x});
    // Pixel centres in the triangle's box, and in the viewport.
    const double viewTop = height - viewport.max.y;
    triangle.firstRow = int(std::max(std::ceil(top - 0.5), viewTop));
    triangle.endRow = int(std::min(std::ceil(bottom - 0.5), viewTop + viewport.Height()));
    if (triangle.firstRow >= triangle.endRow || right < viewport.min.x || left > viewport.max.x) return std::nullopt;

    // The samples' centres are the pixels' centres: the planes are taken at the centre of the window's first pixel.
    std::array<Point, 3> centred = at;
    for (Point& point : centred) point = {point.x - 0.5, point.y - 0.5};
    const auto plane = [&](auto value) {
        return PlaneThrough(centred,
                            {double(value(*corners[0])), double(value(*corners[1])), double(value(*corners[2]))});
    };
    const double texelsAcross = source && source->picture ? source->picture->width
                                : source && source->sheet ? source->sheet->width
                                                          : 1;
    const double texelsDown = source && source->picture ? source->picture->height
                              : source && source->sheet ? source->sheet->height
                                                        : 1;
    triangle.u = plane([&](const DrawVertex& corner) { return corner.u * texelsAcross - 0.5; });
    triangle.v = plane([&](const DrawVertex& corner) { return corner.v * texelsDown - 0.5; });
    triangle.r = plane([](const DrawVertex& corner) { return corner.color[0]; });
    triangle.g = plane([](const DrawVertex& corner) { return corner.color[1]; });
    triangle.b = plane([](const DrawVertex& corner) { return corner.color[2]; });
    triangle.a = plane([](const DrawVertex& corner) { return corner.color[3]; });
    triangle.plainTint = corners[0]->color == corners[1]->color && corners[1]->color == corners[2]->color;
    triangle.source = source && (source->picture || source->sheet) ? source : nullptr;
    triangle.mode = corners[0]->mode > 0.5f ? 1 : corners[0]->mode < -0.5f ? -1 : 0;
    triangle.gain = corners[0]->gain;
    triangle.bias = corners[0]->bias;
    return triangle;
}

/// The first pixel of a row that a side lets in, and the first that it keeps out: a pixel whose centre lies on the
/// side belongs to the triangle to its right, so that two triangles that share it draw it once.
void Bound(const Side& side, double centreY, int& begin, int& end) {
    if (side.level) {
        const bool in = side.levelKeepsBelow ? centreY >= side.from.y : centreY < side.from.y;
        if (!in) end = begin;
        return;
    }
    const double crossing =
        side.from.x + (centreY - side.from.y) * (side.to.x - side.from.x) / (side.to.y - side.from.y);
    const double first = std::ceil(crossing - 0.5);
    const double limit = std::clamp(first, -1.0, double(1 << 20));
    if (side.bindsLeft) {
        begin = std::max(begin, int(limit));
    } else {
        end = std::min(end, int(limit));
    }
}

// A texel's place in 1/2^32 of a texel, which adds up over a row without drifting.
constexpr int kFraction = 32;

std::int64_t Fixed(double texels) {
    return std::llround(texels * double(std::int64_t(1) << kFraction));
}

// Pixels and texels as four bytes in one word, red in the lowest; two channels at a time go through the arithmetic,
// each in 16 bits of its own.
constexpr std::uint32_t kEvenChannels = 0x00ff00ff;

std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t even = ((a & kEvenChannels) * keep + (b & kEvenChannels) * weight + 0x00800080) >> 8;
    const std::uint32_t odd =
        (((a >> 8) & kEvenChannels) * keep + ((b >> 8) & kEvenChannels) * weight + 0x00800080) >> 8;
    return (even & kEvenChannels) | ((odd & kEvenChannels) << 8);
}

// Each channel * `factor` / 255, rounded to the nearest, as Scale does.
std::uint32_t ScaleAll(std::uint32_t pixel, std::uint32_t factor) {
    const auto half = [&](std::uint32_t channels) {
        const std::uint32_t product = channels * factor + 0x00800080;
        return ((product + ((product >> 8) & kEvenChannels)) >> 8) & kEvenChannels;
    };
    return half(pixel & kEvenChannels) | (half((pixel >> 8) & kEvenChannels) << 8);
}

std::uint32_t Pack(int r, int g, int b, int a) {
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | std::uint32_t(a) << 24;
}

// Between a pixel of ours and one of the window's, whose red and blue change places.
std::uint32_t Swap(std::uint32_t pixel) {
    return (pixel & 0xff00ff00) | (pixel & 0xff) << 16 | (pixel >> 16 & 0xff);
}

/// Puts a premultiplied pixel over the window's.
[[gnu::always_inline]] inline void Blend(std::uint32_t texel, std::uint32_t* pixel) {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 255) {
        *pixel = Swap(texel);
    } else if (texel != 0) {
        // A sum past a byte, which only light added without opacity makes, stays at its largest.
        const std::uint32_t under = ScaleAll(Swap(*pixel), 255 - alpha);
        const auto add = [](std::uint32_t a, std::uint32_t b) {
            const std::uint32_t sum = a + b;
            return (sum | ((sum >> 8) & 0x00010001) * 255) & kEvenChannels;
        };
        *pixel = Swap(add(texel & kEvenChannels, under & kEvenChannels) |
                      add(texel >> 8 & kEvenChannels, under >> 8 & kEvenChannels) << 8);
    }
}

/// One row of a triangle from `begin` up to `end`, each pixel's texels found by stepping along the row. `fetch` gives
/// a texel as a word.
template <typename Fetch>
void DrawSpan(const Triangle& triangle, int row, int begin, int end, int width, int height, const Fetch& fetch,
              std::uint32_t* pixel) {
    std::int64_t u = Fixed(triangle.u.At(begin, row));
    std::int64_t v = Fixed(triangle.v.At(begin, row));
    const std::int64_t du = Fixed(triangle.u.dx);
    const std::int64_t dv = Fixed(triangle.v.dx);
    const bool plain = triangle.plainTint;
    const bool sampled = triangle.source != nullptr;
    const int mode = triangle.mode;
    const float gain = triangle.gain;
    const float bias = triangle.bias;
    int tint[4] = {};
    const auto tintAt = [&](int column) {
        tint[0] = std::clamp(int(std::lround(triangle.r.At(column, row))), 0, 255);
        tint[1] = std::clamp(int(std::lround(triangle.g.At(column, row))), 0, 255);
        tint[2] = std::clamp(int(std::lround(triangle.b.At(column, row))), 0, 255);
        tint[3] = std::clamp(int(std::lround(triangle.a.At(column, row))), 0, 255);
    };
    tintAt(begin);
    const bool white = plain && tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    const int lastColumn = width - 1;
    const int lastRow = height - 1;
    for (int column = begin; column < end; ++column, ++pixel, u += du, v += dv) {
        std::uint32_t texel = 0xffffffff;
        if (sampled) {
            const auto x = std::int64_t(u >> kFraction);
            const auto y = std::int64_t(v >> kFraction);
            const auto across = std::uint32_t((u >> (kFraction - 8)) & 255);
            const auto down = std::uint32_t((v >> (kFraction - 8)) & 255);
            const int x0 = int(std::clamp<std::int64_t>(x, 0, lastColumn));
            const int x1 = int(std::clamp<std::int64_t>(x + 1, 0, lastColumn));
            const int y0 = int(std::clamp<std::int64_t>(y, 0, lastRow));
            const int y1 = int(std::clamp<std::int64_t>(y + 1, 0, lastRow));
            texel = Lerp(Lerp(fetch(x0, y0), fetch(x1, y0), across), Lerp(fetch(x0, y1), fetch(x1, y1), across), down);
        }
        if (mode == 1) {
            const std::uint32_t grey =
                (299 * (texel & 255) + 587 * (texel >> 8 & 255) + 114 * (texel >> 16 & 255) + 500) / 1000;
            texel = (texel & 0xff000000) | grey * 0x010101;
        }
        if (!plain) tintAt(column);
        if (mode == -1) {
            // The ramp's opacity is rounded once, with the tint, as the driver rounds what its shader gives.
            const float opacity = std::clamp(float(texel >> 24) / 255 * gain + bias, 0.0f, 1.0f);
            texel = Pack(int(opacity * float(tint[0]) + 0.5f), int(opacity * float(tint[1]) + 0.5f),
                         int(opacity * float(tint[2]) + 0.5f), int(opacity * float(tint[3]) + 0.5f));
        } else if (!white) {
            texel = Pack(Scale(int(texel & 255), tint[0]), Scale(int(texel >> 8 & 255), tint[1]),
                         Scale(int(texel >> 16 & 255), tint[2]), Scale(int(texel >> 24), tint[3]));
        }
        Blend(texel, pixel);
    }
}

/// The most of a picture: a sprite in its own colours along rows of its texels, so each column of texels is taken
/// between its two rows once, into `between`, and each pixel between two such columns.
void DrawPlainRow(const Triangle& triangle, int row, int begin, int end, const Picture& texels,
                  std::vector<std::uint32_t>& between, std::uint32_t* pixel) {
    const std::int64_t u = Fixed(triangle.u.At(begin, row));
    const std::int64_t v = Fixed(triangle.v.At(begin, row));
    const std::int64_t du = Fixed(triangle.u.dx);
    const auto* words = reinterpret_cast<const std::uint32_t*>(texels.rgba.data());
    const int lastColumn = texels.width - 1;
    const auto y = std::int64_t(v >> kFraction);
    const auto down = std::uint32_t((v >> (kFraction - 8)) & 255);
    const std::uint32_t* top = words + std::size_t(std::clamp<std::int64_t>(y, 0, texels.height - 1)) * texels.width;
    const std::uint32_t* bottom =
        words + std::size_t(std::clamp<std::int64_t>(y + 1, 0, texels.height - 1)) * texels.width;
    // The columns that the row's pixels fall between, clamped to the edge once here rather than at each pixel.
    const std::int64_t last = u + du * (end - 1 - begin);
    const std::int64_t first = std::min(u, last) >> kFraction;
    const std::int64_t after = (std::max(u, last) >> kFraction) + 2;
    between.resize(std::size_t(after - first));
    for (std::int64_t x = first; x < after; ++x) {
        const auto column = std::size_t(std::clamp<std::int64_t>(x, 0, lastColumn));
        between[std::size_t(x - first)] = Lerp(top[column], bottom[column], down);
    }
    const std::uint32_t* columns = between.data();
    std::int64_t at = u - (first << kFraction);
    for (int column = begin; column < end; ++column, ++pixel, at += du) {
        const auto x = std::size_t(at >> kFraction);
        const auto across = std::uint32_t((at >> (kFraction - 8)) & 255);
        Blend(Lerp(columns[x], columns[x + 1], across), pixel);
    }
}

void DrawRows(const Triangle& triangle, int firstRow, int endRow, const Rect& viewport, WindowPicture& picture) {
    const int viewLeft = int(viewport.min.x);
    const int viewRight = int(viewport.max.x);
    const Source* source = triangle.source;
    const bool plainRows = triangle.mode == 0 && triangle.plainTint && triangle.r.at >= 254.5 &&
                           triangle.g.at >= 254.5 && triangle.b.at >= 254.5 && triangle.a.at >= 254.5 &&
                           Fixed(triangle.v.dx) == 0;
    // Not kept by the thread: storage of a thread's own with a destructor takes the dynamic loader's lock, which the
    // window's thread holds while the driver loads.
    std::vector<std::uint32_t> between;
    for (int row = std::max(firstRow, triangle.firstRow); row < std::min(endRow, triangle.endRow); ++row) {
        int begin = viewLeft;
        int end = viewRight;
        for (const Side& side : triangle.sides) Bound(side, row + 0.5, begin, end);
        begin = std::max(begin, 0);
        end = std::min(end, picture.width);
        if (begin >= end) continue;
        auto* pixel = reinterpret_cast<std::uint32_t*>(&picture.bgra[(std::size_t(row) * picture.width + begin) * 4]);
        if (source && source->picture && plainRows) {
            DrawPlainRow(triangle, row, begin, end, *source->picture, between, pixel);
        } else if (source && source->picture) {
            const Picture& texels = *source->picture;
            const auto* words = reinterpret_cast<const std::uint32_t*>(texels.rgba.data());
            const std::size_t stride = std::size_t(texels.width);
            DrawSpan(
                triangle, row, begin, end, texels.width, texels.height,
                [&](int x, int y) { return words[std::size_t(y) * stride + std::size_t(x)]; }, pixel);
        } else if (source) {
            const AlphaSheet& sheet = *source->sheet;
            const std::uint8_t* values = sheet.values.data();
            DrawSpan(
                triangle, row, begin, end, sheet.width, sheet.height,
                [&](int x, int y) { return std::uint32_t(values[std::size_t(y) * sheet.width + x]) << 24; }, pixel);
        } else {
            DrawSpan(triangle, row, begin, end, 1, 1, [](int, int) { return std::uint32_t{0}; }, pixel);
        }
    }
}

}  // namespace

WindowPicture::WindowPicture(int columns, int rows)
    : width(columns), height(rows), bgra(std::make_unique_for_overwrite<std::uint8_t[]>(Bytes())) {}

void Composite(const DrawList& list, Vec2 size, const Rect& viewport, Color ground, WindowPicture& picture) {
    const auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    const std::uint32_t cleared = Swap(Pack(byte(ground.r), byte(ground.g), byte(ground.b), byte(ground.a)));

    std::vector<std::array<Source, DrawBatch::kMaxSources>> sources(list.Batches().size());
    std::vector<Triangle> triangles;
    for (std::size_t index = 0; index < list.Batches().size(); ++index) {
        const DrawBatch& batch = list.Batches()[index];
        for (int slot = 0; slot < batch.sourceCount; ++slot) {
            const DrawSource& source = batch.sources[slot];
            sources[index][slot] = {source.texture ? source.texture->KeptPixels() : nullptr, source.sheet};
        }
        for (int at = 0; at + 2 < batch.indexCount; at += 3) {
            std::array<const DrawVertex*, 3> corners{};
            for (int i = 0; i < 3; ++i) {
                corners[i] = &list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + at + i]];
            }
            const int slot = std::clamp(int(corners[0]->slot + 0.5f), 0, DrawBatch::kMaxSources - 1);
            const Source* source = slot < batch.sourceCount ? &sources[index][slot] : nullptr;
            if (auto triangle = SetUp(corners, source, size, viewport, picture.height)) triangles.push_back(*triangle);
        }
    }

    // Each band is cleared on the thread that draws it, which faults its pages in beside the others.
    auto* words = reinterpret_cast<std::uint32_t*>(picture.bgra.get());
    ForEachOnSideThreads(std::size_t(picture.height + kBandRows - 1) / kBandRows, [&](std::size_t band) {
        const int firstRow = int(band) * kBandRows;
        const int endRow = std::min(picture.height, firstRow + kBandRows);
        std::fill_n(words + std::size_t(firstRow) * picture.width, std::size_t(endRow - firstRow) * picture.width,
                    cleared);
        for (const Triangle& triangle : triangles) {
            if (triangle.endRow > firstRow && triangle.firstRow < endRow) {
                DrawRows(triangle, firstRow, endRow, viewport, picture);
            }
        }
    });
}

}  // namespace engine
