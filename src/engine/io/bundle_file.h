#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"

namespace engine {

class BundleFile;

/// One line of a bundle's index.
struct BundleEntry {
    const BundleFile* file = nullptr;
    AssetKind kind = AssetKind::Text;
    std::string name;
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
    std::uint32_t checksum = 0;
};

/// The format behind Bundle and Resources: a header, an index, then the objects, each under a checksum. The file stays
/// open while any of its objects is held, so a download that replaces it takes nothing away from them.
class BundleFile : public std::enable_shared_from_this<BundleFile> {
public:
    struct Item {
        AssetKind kind;
        std::string_view name;
        std::string_view bytes;
    };

    static std::string Write(const std::vector<Item>& items);
    /// Both throw AssetError.
    static std::shared_ptr<BundleFile> Open(const std::string& path);
    static std::shared_ptr<BundleFile> FromBytes(std::string bytes);

    BundleFile() = default;
    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;
    ~BundleFile();

    const std::vector<BundleEntry>& Entries() const { return entries_; }
    Asset Handle(const BundleEntry& entry) const;
    Asset Find(AssetKind kind, std::string_view name) const;
    std::string Read(const BundleEntry& entry) const;

private:
    void ReadIndex();
    std::string ReadRange(std::uint64_t offset, std::uint64_t size) const;

    std::string path_;
    int descriptor_ = -1;
    std::string memory_;
    std::uint64_t size_ = 0;
    std::vector<BundleEntry> entries_;
};

/// Opens a bundle file and lets Resources find its objects. An unchanged file is opened only once, so that everyone
/// shares its atlases. Null when there is no such file; throws AssetError when it is damaged.
std::shared_ptr<BundleFile> MountBundleFile(const std::string& path);

}  // namespace engine
