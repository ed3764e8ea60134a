/*
 * Makes a temporary folder with mkdtemp, which writes the final name into path_ itself, and
 * removes it on destruction, ignoring errors.
 */
#include "engine/io/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/files.h"

namespace engine {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "velmora-XXXXXX") {
    if (!mkdtemp(path_.data())) throw IoError("Could not make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
