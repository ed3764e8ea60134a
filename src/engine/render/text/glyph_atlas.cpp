/*
 * Copies glyph fields into large shared pages, left to right along shelves, and returns each one's
 * page, texture coordinates and extent in ems.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

constexpr int kPageSize = 1024;

/// Pages filled shelf by shelf, with the next free place of the last one.
struct Shelves {
    // A deque, because each GlyphImage keeps a pointer to its page and adding a page must not move
    // the others.
    std::deque<AlphaSheet> pages;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;

    void MakeRoom(int width, int height) {
        // At x = 1000 a field 40 wide would end at 1040, so it opens a new shelf below the tallest
        // field of this one. The height is checked afterwards, against the new y.
        if (x + width > kPageSize) {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        if (pages.empty() || y + height > kPageSize) {
            pages.emplace_back(kPageSize, kPageSize);
            x = y = shelfHeight = 0;
        }
        shelfHeight = std::max(shelfHeight, height);
    }
};

}  // namespace

GlyphImage GlyphAtlas::Add(const AlphaSheet& field, Vec2 corner) {
    // Too big for even an empty page.
    if (field.width > kPageSize || field.height > kPageSize) return {};

    static Shelves shelves;
    shelves.MakeRoom(field.width, field.height);
    AlphaSheet& page = shelves.pages.back();
    const int x = shelves.x;
    const int y = shelves.y;
    shelves.x += field.width;

    for (int row = 0; row < field.height; ++row) {
        std::copy_n(&field.values[row * field.width], field.width, &page.values[(y + row) * kPageSize + x]);
    }
    page.MarkChanged(y, y + field.height);

    const auto toUv = [](int texels) { return float(texels) / kPageSize; };
    return {&page,
            {toUv(x), toUv(y), toUv(x + field.width), toUv(y + field.height)},
            corner * (1.0f / kEm),
            (corner + Vec2{float(field.width), float(field.height)}) * (1.0f / kEm)};
}

}  // namespace engine
