#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

// How the packer stores an atlas and the game reads it. Reading throws AssetError on anything unsound.
namespace engine {

inline constexpr int kMaxTextureSide = 4096;

struct AtlasLayout {
    struct Page {
        int width = 0;
        int height = 0;
    };

    struct Region {
        int page = 0;
        SpriteUv uv;
        float width = 0;
        float height = 0;
        SpriteBorder border;
    };

    struct Entry {
        std::string name;
        Region region;
    };

    static AtlasLayout Read(std::string_view bytes);
    std::string Write() const;

    std::vector<Page> pages;
    std::vector<Entry> sprites;
};

std::string AtlasPageName(std::string_view atlas, size_t page);

/// Rows packed into one frame of the packed pixels. A multiple of four, so that a strip's mipmaps are whole rows of
/// theirs.
inline constexpr int kPackedStripRows = 128;

/// Pixels ready to upload under Zstandard, which unpacks several times as fast as a PNG. Each strip of
/// `kPackedStripRows` rows is a frame of its own, so that a page can be unpacked on several threads at once; read as
/// one stream, the frames are the whole page.
std::string PackPixels(const Picture& picture, int effort);
/// Unpacks the strips on several threads at once.
Picture UnpackPixels(std::string_view bytes, int width, int height);
/// The same a band of `rows` rows at a time, top first, the last band shorter: `take(top, band)` sees each band before
/// the next is unpacked into the same memory.
void UnpackPixelsInBands(std::string_view bytes, int width, int height, int rows,
                         const std::function<void(int top, const Picture& band)>& take);

}  // namespace engine
