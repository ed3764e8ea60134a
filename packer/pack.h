#pragma once

#include <filesystem>
#include <string>

namespace packer {

struct Folders {
    std::filesystem::path sources;
    /// Gets the folders assets/ and remote/, which are the packer's alone: it removes what it did not put there.
    std::filesystem::path output;
    std::filesystem::path cache;
    /// Templates marked <?developer?> are left out of a game built without the developer tools.
    bool developerTools = true;
};

/// Brings the output up to date and returns the number of files that changed. On broken content it throws ContentError
/// and leaves the output as it was.
int Pack(const Folders& folders);

/// Saves a contact sheet of one atlas.
void Preview(const Folders& folders, const std::string& atlas, const std::string& pngFile);

}  // namespace packer
