#pragma once

#include "engine/engine.h"

// Cache files and the pictures in them. Failures of the disk throw, except in ClearCacheFiles.
class IOUtils {
public:
    // The folder of the cached avatars.
    static std::string USER_PROFILE_AVATAR();

    static void SaveCache(const std::string& folderPath, const std::string& fileName, std::string_view bytes);
    static std::string LoadCache(const std::string& savePath);
    // Both give an empty sprite for anything but a sound PNG or JPEG.
    static Sprite LoadSpriteFromCache(const std::string& assetPath);
    static Sprite CreateSpriteFromBytes(std::string_view bytes);
    // Deletes the folder's files that are four days old.
    static void ClearCacheFiles(const std::string& assetPath);
    static void DeleteFolder(const std::string& path);
    static void DeleteFile(const std::string& path);
};
