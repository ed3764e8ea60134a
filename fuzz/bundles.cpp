// A downloaded bundle or archive, or what a bundle's atlas holds: the first byte says which reader gets the rest.
#include "engine/io/asset.h"
#include "engine/io/bundle_file.h"
#include "engine/io/compression.h"
#include "engine/io/files.h"
#include "engine/render/atlas_format.h"

namespace {

// An atlas's layout, and its bytes as a page of up to 64 by 64 texels, whole and in bands, as a downloaded restaurant's
// pages are read.
void ReadAtlas(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return;
    const int width = 1 + data[0] % 64;
    const int height = 1 + data[1] % 64;
    const int rows = 1 + data[2] % 16;
    const std::string bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
    try {
        (void)engine::AtlasLayout::Read(bytes);
    } catch (const engine::AssetError&) {
    }
    try {
        (void)engine::UnpackPixels(bytes, width, height);
    } catch (const engine::AssetError&) {
    }
    engine::UnpackPixelsInBands(bytes, width, height, rows, [](int, const engine::Picture& band) { (void)band; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    constexpr std::size_t kLimit = 1 << 20;
    try {
        // The readers of the first seeds keep the bytes that they had.
        switch (data[0] < 0xf0 ? data[0] % 3 : 3) {
            case 0:
                for (const engine::ZipEntry& entry : engine::Zip::Read(bytes, kLimit)) (void)entry.bytes.size();
                break;
            case 1:
                (void)engine::Gzip::Decompress(bytes, kLimit);
                break;
            case 2: {
                const auto bundle = engine::BundleFile::FromBytes(bytes);
                for (const engine::BundleEntry& entry : bundle->Entries()) (void)bundle->Read(entry);
                break;
            }
            default:
                ReadAtlas(data + 1, size - 1);
        }
    } catch (const engine::IoError&) {
    } catch (const engine::AssetError&) {
    }
    return 0;
}
