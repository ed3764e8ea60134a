#include "engine/render/atlas_format.h"

#include <zstd.h>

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

Picture UnpackPixels(std::string_view bytes, int width, int height) {
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (ZSTD_decompress(picture.rgba.data(), picture.rgba.size(), bytes.data(), bytes.size()) != picture.rgba.size()) {
        throw AssetError("the pixels of an atlas page are damaged");
    }
    return picture;
}

}  // namespace engine
