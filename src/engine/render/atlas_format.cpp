#include "engine/render/atlas_format.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

#include "engine/io/bytes.h"

namespace engine {

AtlasLayout AtlasLayout::Read(std::string_view bytes) {
    AtlasLayout layout;
    ByteReader reader(bytes);
    for (auto left = reader.GetCount(); left > 0; --left) {
        const Page page = layout.pages.emplace_back(reader.Get<Page>());
        if (page.width < 1 || page.height < 1 || page.width > kMaxTextureSide || page.height > kMaxTextureSide) {
            throw AssetError("an atlas page has an impossible size");
        }
    }
    while (!reader.AtEnd()) {
        Entry& sprite = layout.sprites.emplace_back();
        sprite.name = reader.GetText();
        sprite.region = reader.Get<Region>();
        if (static_cast<size_t>(sprite.region.page) >= layout.pages.size()) {
            throw AssetError("the sprite " + sprite.name + " is on no page");
        }
    }
    return layout;
}

std::string AtlasLayout::Write() const {
    ByteWriter writer;
    writer.PutCount(pages.size());
    for (const Page& page : pages) writer.Put(page);
    for (const Entry& sprite : sprites) {
        writer.PutText(sprite.name);
        writer.Put(sprite.region);
    }
    return std::move(writer.bytes);
}

std::string AtlasPageName(std::string_view atlas, size_t page) {
    return std::string(atlas) + "#" + std::to_string(page);
}

std::string PackPixels(const Picture& picture, int effort) {
    std::string bytes(ZSTD_compressBound(picture.rgba.size()), '\0');
    const size_t size = ZSTD_compress(bytes.data(), bytes.size(), picture.rgba.data(), picture.rgba.size(), effort);
    if (ZSTD_isError(size)) throw AssetError(ZSTD_getErrorName(size));
    return bytes.substr(0, size);
}

namespace {

constexpr const char* kDamaged = "the pixels of an atlas page are damaged";

}  // namespace

Picture UnpackPixels(std::string_view bytes, int width, int height) {
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (ZSTD_decompress(picture.rgba.data(), picture.rgba.size(), bytes.data(), bytes.size()) != picture.rgba.size()) {
        throw AssetError(kDamaged);
    }
    return picture;
}

void UnpackPixelsInBands(std::string_view bytes, int width, int height, int rows,
                         const std::function<void(int top, const Picture& band)>& take) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    size_t unfinished = 1;
    Picture band{width, 0, {}};
    for (int top = 0; top < height; top += rows) {
        band.height = std::min(rows, height - top);
        band.rgba.resize(static_cast<size_t>(width) * band.height * 4);
        ZSTD_outBuffer out{band.rgba.data(), band.rgba.size(), 0};
        while (out.pos < out.size) {
            const size_t read = in.pos;
            const size_t written = out.pos;
            unfinished = ZSTD_decompressStream(context.get(), &out, &in);
            const bool stuck = in.pos == read && out.pos == written;
            if (ZSTD_isError(unfinished) || (out.pos < out.size && (unfinished == 0 || stuck))) {
                throw AssetError(kDamaged);
            }
        }
        take(top, band);
    }
    // The frame must end exactly with the last row.
    std::uint8_t beyond = 0;
    ZSTD_outBuffer rest{&beyond, 1, 0};
    if (unfinished != 0) unfinished = ZSTD_decompressStream(context.get(), &rest, &in);
    if (unfinished != 0 || rest.pos != 0 || in.pos != in.size) throw AssetError(kDamaged);
}

}  // namespace engine
