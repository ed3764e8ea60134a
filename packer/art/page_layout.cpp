/*
 * Packs drawings into atlas pictures and records where each one landed. Smaller drawings become
 * padded placements, sorted by height and put on shared pages through a skyline; backdrops follow
 * with page numbers of their own. Pages get their size only after all the placing is done, and the
 * pixel copy and texture coordinates wait for that, since both depend on the final page width.
 * Placements point into the caller's drawings, which must stay where they are until the layout is
 * returned.
 */
#include "packer/art/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace packer {
namespace {

using namespace engine;

constexpr int kPageSide = 2048;
constexpr int kBackdropArea = 768 * 768;
// Each sprite's edge is repeated this far around it, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;

// `page`, `x` and `y` give the corner of the padded rectangle; the picture itself begins `padding`
// pixels further in.
struct Placement {
    const Drawing* drawing;
    int padding;
    int page = 0;
    int x = 0;
    int y = 0;

    int Width() const { return drawing->picture.width + 2 * padding; }
    int Height() const { return drawing->picture.height + 2 * padding; }
};

// Whatever passes as no backdrop must fit an empty page with its padding, or the search for a page
// would not end. A side of 2044 pixels still fits (2044 + 4 = 2048), while 2045 makes a backdrop.
bool IsBackdrop(const Picture& picture) {
    return picture.width * picture.height > kBackdropArea ||
           std::max(picture.width, picture.height) + 2 * kPadding > kPageSide;
}

/// A page that fills from the top, and knows how far down each of its columns is taken.
class Skyline {
public:
    explicit Skyline(int width) : depths_(width) {}

    bool TryPlace(Placement& placement) {
        int bestDepth = kPageSide;
        int bestX = 0;
        for (int x = 0; x + placement.Width() <= static_cast<int>(depths_.size()); ++x) {
            // Starting one column further left gives a window that is no deeper when both columns
            // are equally deep, so this start cannot win.
            if (x > 0 && depths_[x] == depths_[x - 1]) continue;
            const int depth = *std::max_element(depths_.begin() + x, depths_.begin() + x + placement.Width());
            // The strict comparison gives ties to the leftmost place. If no window is free above
            // the page's end, `bestDepth` stays at the page side and the height test below
            // refuses.
            if (depth < bestDepth) std::tie(bestDepth, bestX) = std::pair(depth, x);
        }
        if (bestDepth + placement.Height() > kPageSide) return false;
        placement.x = bestX;
        placement.y = bestDepth;
        // The whole width drops to the new lower edge, so gaps left under the sprite are given up.
        std::fill_n(depths_.begin() + bestX, placement.Width(), bestDepth + placement.Height());
        return true;
    }

private:
    std::vector<int> depths_;
};

int SharedPageWidth(const std::vector<Placement>& placements) {
    double area = 0;
    int widest = 0;
    for (const Placement& placement : placements) {
        area += placement.Width() * placement.Height();
        widest = std::max(widest, placement.Width());
    }
    // Leaves 30 percent spare area on a square page: a hundred placements of 100 by 100 give
    // sqrt(1300000), so 1140. The clamp needs `widest` to be at most the page side, which
    // IsBackdrop ensures.
    return std::clamp(static_cast<int>(std::sqrt(area * 1.3)), widest, kPageSide);
}

/// Returns the number of pages used.
int PlaceOnSharedPages(std::vector<Placement>& placements) {
    // Placing tall sprites first keeps the skyline flatter, and the stable sort keeps equal
    // heights in the caller's order.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const Placement& a, const Placement& b) { return a.Height() > b.Height(); });
    const int width = SharedPageWidth(placements);
    std::vector<Skyline> pages;
    for (Placement& placement : placements) {
        // Earlier pages are tried first, so a small sprite can still fill room left on them.
        for (size_t page = 0;; ++page) {
            if (page == pages.size()) pages.emplace_back(width);
            placement.page = static_cast<int>(page);
            if (pages[page].TryPlace(placement)) break;
        }
    }
    return static_cast<int>(pages.size());
}

void Blit(const Placement& placement, Picture& page) {
    const Picture& from = placement.drawing->picture;
    for (int y = 0; y < placement.Height(); ++y) {
        // With a padding of 2, rows 0, 1 and 2 all read source row 0, which repeats the edge
        // outwards.
        const int fromY = std::clamp(y - placement.padding, 0, from.height - 1);
        for (int x = 0; x < placement.Width(); ++x) {
            const int fromX = std::clamp(x - placement.padding, 0, from.width - 1);
            std::memcpy(&page.rgba[((placement.y + y) * page.width + placement.x + x) * 4],
                        &from.rgba[(fromY * from.width + fromX) * 4], 4);
        }
    }
}

AtlasLayout::Entry Describe(const Placement& placement, const Picture& page) {
    const Drawing& drawing = *placement.drawing;
    // Coordinates leave the padding out: x 34 with padding 2 on a page 512 wide starts at 36/512.
    const auto u = [&](int x) { return static_cast<float>(placement.x + placement.padding + x) / page.width; };
    const auto v = [&](int y) { return static_cast<float>(placement.y + placement.padding + y) / page.height; };
    const SpriteUv uv{u(0), v(0), u(drawing.picture.width), v(drawing.picture.height)};
    return {drawing.name, {placement.page, uv, drawing.width, drawing.height, drawing.border}};
}

}  // namespace

AtlasPages LayOutPages(const std::vector<Drawing>& drawings) {
    std::vector<Placement> placements;
    for (const Drawing& drawing : drawings) {
        if (!IsBackdrop(drawing.picture)) placements.push_back({&drawing, kPadding});
    }
    // Shared pages take the first numbers, and each backdrop then takes the next one.
    int pageCount = PlaceOnSharedPages(placements);
    for (const Drawing& drawing : drawings) {
        if (IsBackdrop(drawing.picture)) placements.push_back({&drawing, 0, pageCount++});
    }

    AtlasPages atlas;
    atlas.pictures.resize(pageCount);
    for (const Placement& placement : placements) {
        Picture& page = atlas.pictures[placement.page];
        page.width = std::max(page.width, placement.x + placement.Width());
        page.height = std::max(page.height, placement.y + placement.Height());
    }
    for (Picture& page : atlas.pictures) {
        page.rgba.resize(static_cast<size_t>(page.width) * page.height * 4);
        atlas.layout.pages.push_back({page.width, page.height});
    }
    for (const Placement& placement : placements) {
        Blit(placement, atlas.pictures[placement.page]);
        atlas.layout.sprites.push_back(Describe(placement, atlas.pictures[placement.page]));
    }
    return atlas;
}

}  // namespace packer
