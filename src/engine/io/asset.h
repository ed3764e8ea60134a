#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

/// What a packed object is. A name is the path of its source below the kind's folder, without the extension.
enum class AssetKind : std::uint8_t {
    Text,       // data: "metas", "FileConfigsV2/table_audio"
    Template,   // XML exactly as written, so its line numbers hold: "Prefabs/UI/Map/UIMsgBox", "kit/Ribbon"
    Atlas,      // use it through engine::Atlas: "common", "map/1"
    AtlasPage,  // the pixels of one page; only atlases read these
    Skeleton,   // JSON as written, of a skeleton or of clips: "customers/rig", "clips/stock"
    Sound,      // an Ogg Vorbis file, by the clip's own name
    Font,       // a font file: "Dosis-ExtraBold", "Dosis-Bold", "NotoSans-Bold"
    Terms,      // every term of one language: "en"
};

/// A bundle, or an object in one, is damaged.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BundleEntry;

/// A cheap, nullable handle to one packed object. It stays readable after its bundle is released.
class Asset {
public:
    Asset() = default;
    explicit Asset(std::shared_ptr<const BundleEntry> entry) : entry_(std::move(entry)) {}

    explicit operator bool() const { return entry_ != nullptr; }
    /// Equal only for the same object of the same copy of a bundle, so a cache can notice a downloaded update.
    bool operator==(const Asset&) const = default;

    // All of these throw AssetError on an empty handle.
    AssetKind Kind() const;
    const std::string& Name() const;
    /// The last segment of the name: "UIMsgBox".
    std::string ShortName() const;
    /// Reads the bytes from disk each time. Throws AssetError when they are damaged. Safe on any thread.
    std::string Read() const;
    /// Another object of the same bundle, by its full name.
    Asset Sibling(AssetKind kind, const std::string& name) const;

private:
    const BundleEntry& Entry() const;

    std::shared_ptr<const BundleEntry> entry_;
};

}  // namespace engine
