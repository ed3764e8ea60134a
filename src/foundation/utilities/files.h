#pragma once

#include <iosfwd>

#include "engine/engine.h"

// The layout of the data folder, and whole-file operations. Failures throw IoError unless said otherwise.
namespace Vostrel::Utilities {

inline constexpr std::string_view ASSET_BUNDLE_FOLDER_NAME = "AssetBundleBuilds";
inline constexpr std::string_view CHEAT_FOLDER_NAME = "Cheat";
inline constexpr std::string_view RUNTIME_DATA_FOLDER_NAME = "RuntimeData";
inline constexpr std::string_view DOWNLOADED_FOLDER_NAME = "Downloaded";
inline constexpr std::string_view RUNTIME_TMP_FOLDER_NAME = "Temp";
// One wait that the routines share.
inline const Wait WAIT_FOR_ONE_SECOND = WaitSeconds(1);

std::string GetProjectPath(bool withSeparator);
std::string GetAssetsPath(bool withSeparator);
std::string GetResourcesPath(bool withSeparator);
std::string GetRuntimeDataFolderPath(bool withSeparator);
std::string GetDownloadedFolderPath(bool withSeparator);
std::string GetRuntimeTempFolderPath(bool withSeparator);
// The same layout among the built-in resources, so a download and its built-in copy differ only in the root.
std::string GetRuntimeDataFolderPath_Resources(bool withSeparator);
std::string GetDownloadedFolderPath_Resources(bool withSeparator);
std::string GetRuntimeTempFolderPath_Resources(bool withSeparator);
std::string GetRuntimeDataFolderPath_Resources_FullPathIO(bool withSeparator);

// A writable folder on a phone's shared storage. Neither of these throws.
std::optional<std::string> GetExternalFolderPath(bool withSeparator, std::string_view folderName);
bool CanCreateFolderAndCanWrite(std::string_view folderPath);

void CheckAndCreateDirectory(std::string_view path);
// The prefix with the lowest number that no folder has yet.
std::string GetFolderPathNotExist(std::string_view pathWithPrefix);
// Subfolders do not count.
bool IsEmptyFoder(std::string_view dirPath);
void CopyDirectory(std::string_view sourcePath, std::string_view destinationPath);
void DirectoryDeleteSafe(std::string_view filepath, bool recursive);
// No folder is shown to the player from here, so it answers that none was opened.
inline bool OpenDirectory(std::string_view) {
    return false;
}
// Every path is already in the form the files take.
inline std::string FixPath(std::string s) {
    return s;
}

bool FileExist(std::string_view filepath);
std::string ReadAllBytes(std::string_view filepath);
// Follows a byte-order mark, and takes UTF-8 without one.
std::string ReadAllText(std::string_view filepath);
std::optional<std::string> ReadAllTextSafe(std::string_view filepath);
std::optional<std::string> ReadAllText_Resources(std::string_view path);
void WriteAllText(std::string_view filepath, std::string_view text, bool createFolder = true);
void WriteAllBytes(std::string_view filepath, std::string_view data, bool createFolder = true);
// A missing target folder is always made.
void CopyFile(std::string_view filepath, std::string_view toFolder, bool overwrite);
void CutFile(std::string_view filepath, std::string_view toFolder, bool overwrite);
void FileDeleteSafe(std::string_view filepath);
void OpenFileWithDefaultApp(std::string_view path);
std::string FilepathToURL(std::string_view filepath);

// Both give nothing for nothing.
std::optional<std::vector<std::uint8_t>> StringToBytes(std::string_view s);
std::optional<std::string> BytesToString(const std::vector<std::uint8_t>& arr);
std::string ReadAllBytes(std::istream& reader);
std::unique_ptr<std::istream> GenerateStreamFromString(std::string s);
// Big-endian, four bytes each.
std::vector<float> BytesToFloats(std::string_view bytes);

}  // namespace Vostrel::Utilities
