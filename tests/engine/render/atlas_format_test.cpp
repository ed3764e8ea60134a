#include "engine/render/atlas_format.h"
#include "support/engine_test.h"

namespace {

Picture Noise(int width, int height) {
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height * 4; ++i) picture.rgba.push_back(std::uint8_t(i * 7919 % 251));
    return picture;
}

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
    EXPECT_EQ(next, height);
    return all;
}

TEST(AtlasFormatTest, BandsUnpackToTheWholePage) {
    const Picture page = Noise(37, 203);
    const std::string bytes = PackPixels(page, 3);
    for (const int rows : {1, 64, 203, 500}) EXPECT_EQ(InBands(bytes, 37, 203, rows), page.rgba) << rows;
}

TEST(AtlasFormatTest, BandsRefuseAPageOfAnotherSizeOrDamaged) {
    const Picture page = Noise(16, 16);
    const std::string bytes = PackPixels(page, 3);
    const struct {
        const char* what;
        std::string bytes;
        int height;
    } cases[] = {
        {"cut short", bytes.substr(0, bytes.size() / 2), 16},
        {"more rows than it has", bytes, 17},
        {"fewer rows than it has", bytes, 15},
        {"something after it", bytes + "x", 16},
        {"not packed at all", std::string(64, 'x'), 16},
    };
    for (const auto& damaged : cases) {
        EXPECT_THROW(UnpackPixelsInBands(damaged.bytes, 16, damaged.height, 4, [](int, const Picture&) {}), AssetError)
            << damaged.what;
    }
}

}  // namespace
