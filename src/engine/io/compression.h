#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Damaged input, and input that would unpack to more than `limit` bytes, throws IoError.
namespace engine {

inline constexpr size_t kUnpackLimit = size_t{256} << 20;

namespace Gzip {

bool HasMagic(std::string_view bytes);
std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes, size_t limit = kUnpackLimit);

}  // namespace Gzip

struct ZipEntry {
    std::string name;
    std::string bytes;
};

namespace Zip {

// The files of an archive held in memory. One name that could lead out of a folder refuses the whole archive.
std::vector<ZipEntry> Read(std::string_view archive, size_t limit = kUnpackLimit);
// The same entries always give the same bytes.
std::string Write(const std::vector<ZipEntry>& entries);
// Unpacks an archive file and returns the paths written. Nothing is written unless all of it can be read.
std::vector<std::string> Extract(std::string_view archiveFile, std::string_view folder, size_t limit = kUnpackLimit);

}  // namespace Zip
}  // namespace engine
