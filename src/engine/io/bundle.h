#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"

namespace engine {

/// A nullable handle to an open file of packed objects, built in or downloaded.
///
///     Bundle bundle = Bundle::Open(path);
///     Atlas atlas = Atlas::From(bundle.Find(AssetKind::Atlas, "upgrade4"));
///     bundle.Release();  // the atlas stays usable
///
/// Opening reads only the index and takes microseconds, so an asynchronous load is a routine that waits a frame and
/// then calls Open. From then on Resources finds the bundle's objects too, in preference to built-in ones of the same
/// name, and goes on finding them after the release.
class Bundle {
public:
    /// Empty when the file is missing or is not a sound bundle; the latter is logged as a warning.
    static Bundle Open(const std::string& path);
    static void ReleaseAll();

    /// False for an empty handle, and for every copy of a released one.
    explicit operator bool() const;
    bool operator==(const Bundle&) const = default;

    /// By full name, else by the name's last segment in any case. Empty when absent or when the bundle is released.
    Asset Find(AssetKind kind, std::string_view name) const;
    /// The same, whatever its kind. A template comes before an atlas, and an atlas before a skeleton.
    Asset Find(std::string_view name) const;
    std::vector<Asset> All(AssetKind kind) const;
    /// The full names of everything but atlas pages.
    std::vector<std::string> Names() const;

    void Release();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
