// A downloaded bundle or archive: the first byte says which reader gets the rest.
#include "engine/io/asset.h"
#include "engine/io/bundle_file.h"
#include "engine/io/compression.h"
#include "engine/io/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    constexpr std::size_t kLimit = 1 << 20;
    try {
        switch (data[0] % 3) {
            case 0:
                for (const engine::ZipEntry& entry : engine::Zip::Read(bytes, kLimit)) (void)entry.bytes.size();
                break;
            case 1:
                (void)engine::Gzip::Decompress(bytes, kLimit);
                break;
            default: {
                const auto bundle = engine::BundleFile::FromBytes(bytes);
                for (const engine::BundleEntry& entry : bundle->Entries()) (void)bundle->Read(entry);
            }
        }
    } catch (const engine::IoError&) {
    } catch (const engine::AssetError&) {
    }
    return 0;
}
