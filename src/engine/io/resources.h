#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"

namespace engine {

/// Finds any packed object by kind and full name: in every built-in bundle, opened or not, and in each downloaded
/// bundle that has been opened. docs/assets.md gives the names.
class Resources {
public:
    /// Empty when there is no such object.
    static Asset Find(AssetKind kind, std::string_view name);
    /// A built-in text resource, by its path without the extension: "metas", "FileConfigsV2/table_audio".
    static std::optional<std::string> LoadText(std::string_view path);
    /// The sorted names of one kind that begin with the prefix.
    static std::vector<std::string> List(AssetKind kind, std::string_view prefix = {});

    /// The folder of the packed assets: "assets" beside the program's "bin" folder.
    static const std::string& Folder();
    /// The path of a raw file shipped with the game: FilePath("bundles/gameplaygeneral").
    static std::string FilePath(std::string_view relativePath);
    /// Reads the built-in assets from another folder, and forgets every downloaded bundle.
    static void SetFolder(std::string folder);

    /// For tests and tools: makes an object out of bytes in memory. It hides a packed one of the same name.
    static Asset Add(AssetKind kind, std::string name, std::string bytes);
};

}  // namespace engine
