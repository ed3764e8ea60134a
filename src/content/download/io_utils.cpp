/*
 * Reads, writes and deletes cache files, and decodes the pictures in them. Most of it passes
 * straight to Files; ClearCacheFiles adds a limit on age.
 */
#include "content/download/io_utils.h"

#include <chrono>
#include <filesystem>

#include "engine/io/files.h"

namespace {

constexpr double kCacheDays = 4;

// A cache file is only ever written whole, so its last write is its creation.
DateTime CreationTime(const std::string& file) {
    using namespace std::chrono;
    // The file clock may count from an epoch of its own, so the time is converted to the system
    // clock before it is read as Unix milliseconds.
    const auto written = file_clock::to_sys(std::filesystem::last_write_time(file));
    return DateTime::FromUnixMilliseconds(duration_cast<milliseconds>(written.time_since_epoch()).count());
}

}  // namespace

std::string IOUtils::USER_PROFILE_AVATAR() {
    return Files::DataPath("user_datas");
}

void IOUtils::SaveCache(const std::string& folderPath, const std::string& fileName, std::string_view bytes) {
    Files::Write(Files::Join(folderPath, fileName), bytes);
}

std::string IOUtils::LoadCache(const std::string& savePath) {
    return Files::Read(savePath);
}

Sprite IOUtils::LoadSpriteFromCache(const std::string& assetPath) {
    return CreateSpriteFromBytes(LoadCache(assetPath));
}

Sprite IOUtils::CreateSpriteFromBytes(std::string_view bytes) {
    return Sprite::FromTexture(Texture::Decode(bytes));
}

void IOUtils::ClearCacheFiles(const std::string& assetPath) {
    // The wider std::runtime_error also covers the filesystem_error that last_write_time throws.
    // The first failure ends the whole pass.
    try {
        for (const std::string& file : Files::List(assetPath)) {
            // A file written 95 hours ago stays, and one written 96 hours ago is deleted.
            if ((DateTime::UtcNow() - CreationTime(file)).TotalDays() >= kCacheDays) Files::Delete(file);
        }
    } catch (const std::runtime_error& error) {
        Log::Error(Format("ClearCacheFiles : {}", error.what()));
    }
}

void IOUtils::DeleteFolder(const std::string& path) {
    Files::DeleteFolder(path);
}

void IOUtils::DeleteFile(const std::string& path) {
    Files::Delete(path);
}
