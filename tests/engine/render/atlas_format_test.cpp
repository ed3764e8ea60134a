/*
 * Packs pages of made-up pixels and checks that they come back byte for byte, whether unpacked in
 * one piece or handed over in bands of rows. A packed page is a run of zstd frames, one to a
 * strip, and a page held in a single frame must read the same. The last test cuts, repeats and
 * mislabels packed bytes, and expects both readers to throw.
 */
#include <zstd.h>

#include "engine/render/atlas_format.h"
#include "harness/engine_test.h"

namespace {

// The bytes repeat only every 251, a prime that shares no factor with a row's length here, so
// neighbouring rows differ and a row put in the wrong place shows.
Picture Noise(int width, int height) {
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height * 4; ++i) picture.rgba.push_back(std::uint8_t(i * 7919 % 251));
    return picture;
}

// Joins the bands again and checks on the way that they come from the top down without gap or
// overlap. Only the last may be shorter: 150 rows in bands of 64 come as 64, 64 and 22.
std::vector<std::uint8_t> InBands(const std::string& bytes, int width, int height, int rows) {
    std::vector<std::uint8_t> all;
    int next = 0;
    UnpackPixelsInBands(bytes, width, height, rows, [&](int top, const Picture& band) {
        EXPECT_EQ(top, next);
        EXPECT_EQ(band.width, width);
        EXPECT_EQ(band.height, std::min(rows, height - top));
        next = top + band.height;
        all.insert(all.end(), band.rgba.begin(), band.rgba.end());
    });
    // Catches a reader that stops early, which the checks inside the callback cannot see.
    EXPECT_EQ(next, height);
    return all;
}

// As pages were packed before they came in strips: one frame for the whole page.
std::string PackedWhole(const Picture& page) {
    // The bound is room enough for the worst case; the string is then cut to the size really
    // written.
    std::string bytes(ZSTD_compressBound(page.rgba.size()), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), page.rgba.data(), page.rgba.size(), 3));
    return bytes;
}

// Steps from frame to frame by each one's packed length. The bytes must be whole frames, since
// zstd reports an error as a huge size, which must not reach remove_prefix.
size_t FrameCount(std::string_view bytes) {
    size_t frames = 0;
    for (; !bytes.empty(); ++frames) bytes.remove_prefix(ZSTD_findFrameCompressedSize(bytes.data(), bytes.size()));
    return frames;
}

// Taller than two strips and not a whole number of them, so that bands end inside strips and strips inside bands.
TEST(AtlasFormatTest, APageInStripsUnpacksWholeOrInBandsAsOnePackedWholeDoes) {
    const Picture page = Noise(37, 2 * kPackedStripRows + 75);
    const std::string strips = PackPixels(page, 3);
    EXPECT_EQ(FrameCount(strips), 3u);
    for (const std::string& bytes : {strips, PackedWhole(page)}) {
        EXPECT_EQ(UnpackPixels(bytes, page.width, page.height).rgba, page.rgba);
        for (const int rows : {1, 64, 203, 500}) {
            EXPECT_EQ(InBands(bytes, page.width, page.height, rows), page.rgba) << rows;
        }
    }
}

TEST(AtlasFormatTest, BothReadersRefuseAPageOfAnotherSizeOrDamaged) {
    const int height = kPackedStripRows + 16;
    const std::string bytes = PackPixels(Noise(16, height), 3);
    // The length of the first strip's frame lets the cases cut exactly between frames: each frame
    // left is then sound, and only the number of rows is wrong.
    const size_t firstFrame = ZSTD_findFrameCompressedSize(bytes.data(), bytes.size());
    const struct {
        const char* what;
        std::string bytes;
        int width = 16;
        int height;
    } cases[] = {
        {"cut short", bytes.substr(0, bytes.size() / 2), 16, height},
        {"its last strip lost", bytes.substr(0, firstFrame), 16, height},
        {"a strip twice", bytes.substr(0, firstFrame) + bytes, 16, height},
        {"more rows than it has", bytes, 16, height + 1},
        {"fewer rows than it has", bytes, 16, height - 1},
        {"something after it", bytes + "x", 16, height},
        {"not packed at all", std::string(64, 'x'), 16, height},
        {"a strip of part of a row", PackedWhole(Picture{3, 1, std::vector<std::uint8_t>(12)}), 4, 1},
    };
    for (const auto& [what, damaged, width, rows] : cases) {
        EXPECT_THROW(UnpackPixels(damaged, width, rows), AssetError) << what;
        EXPECT_THROW(UnpackPixelsInBands(damaged, width, rows, 4, [](int, const Picture&) {}), AssetError) << what;
    }
}

}  // namespace
