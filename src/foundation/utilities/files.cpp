#include "foundation/utilities/files.h"

#include <bit>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "engine/io/files.h"
#include "platform/device.h"

namespace Vostrel::Utilities {
namespace {

constexpr std::string_view kExternalFolderKey = "external_folder_path";
constexpr std::string_view kStorageRoots[] = {"/storage/sdcard0", "/storage/emulated/0", "/storage/sdcard1", "/storage",
                                              "/sdcard",          "/mnt/sdcard"};

// However the two are written: a symlink or a ".." can lead to the same file.
bool SameFile(std::string_view first, std::string_view second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

std::string Below(std::string_view parent, std::string_view name, bool withSeparator) {
    return Format("{}{}{}", parent, name, withSeparator ? "/" : "");
}

void RequireFolder(std::string_view folder) {
    if (!Files::FolderExists(folder)) throw IoError(Format("There is no folder {}", folder));
}

std::vector<std::string> ExternalFolderCandidates(std::string_view folderName) {
    std::vector<std::string> candidates;
    if (std::string known = Prefs::GetString(kExternalFolderKey); !known.empty()) candidates.push_back(known);
    const std::string& data = Files::DataFolder();
    if (const size_t at = data.find("Android"); at != std::string::npos && at >= 2) {
        candidates.push_back(Files::Join(data.substr(0, at - 1), folderName));
    }
    for (const std::string_view root : kStorageRoots) candidates.push_back(Files::Join(root, folderName));
    return candidates;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u32string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = std::uint8_t(bytes[i + !bigEndian]) << 8 | std::uint8_t(bytes[i + bigEndian]);
        const bool completesPair = (unit & 0xFC00) == 0xDC00 && !text.empty() && (text.back() & ~0x3FFu) == 0xD800;
        if (completesPair) {
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
        } else {
            text += unit;
        }
    }
    return Strings::FromCodePoints(text);
}

}  // namespace

std::string GetProjectPath(bool withSeparator) {
    std::string_view folder = Files::DataFolder();
    while (folder.ends_with('/')) folder.remove_suffix(1);
    return Below("", folder, withSeparator);
}

std::string GetAssetsPath(bool withSeparator) {
    return Below(GetProjectPath(true), "Assets", withSeparator);
}

std::string GetResourcesPath(bool withSeparator) {
    return Below(GetAssetsPath(true), "Resources", withSeparator);
}

std::string GetRuntimeDataFolderPath(bool withSeparator) {
    return GetProjectPath(true) + GetRuntimeDataFolderPath_Resources(withSeparator);
}

std::string GetDownloadedFolderPath(bool withSeparator) {
    return GetProjectPath(true) + GetDownloadedFolderPath_Resources(withSeparator);
}

std::string GetRuntimeTempFolderPath(bool withSeparator) {
    return GetProjectPath(true) + GetRuntimeTempFolderPath_Resources(withSeparator);
}

std::string GetRuntimeDataFolderPath_Resources(bool withSeparator) {
    return Below("", RUNTIME_DATA_FOLDER_NAME, withSeparator);
}

std::string GetDownloadedFolderPath_Resources(bool withSeparator) {
    return Below(GetRuntimeDataFolderPath_Resources(true), DOWNLOADED_FOLDER_NAME, withSeparator);
}

std::string GetRuntimeTempFolderPath_Resources(bool withSeparator) {
    return Below(GetRuntimeDataFolderPath_Resources(true), RUNTIME_TMP_FOLDER_NAME, withSeparator);
}

std::string GetRuntimeDataFolderPath_Resources_FullPathIO(bool withSeparator) {
    return GetResourcesPath(true) + GetRuntimeDataFolderPath_Resources(withSeparator);
}

std::optional<std::string> GetExternalFolderPath(bool withSeparator, std::string_view folderName) {
    for (const std::string& folder : ExternalFolderCandidates(folderName)) {
        if (!CanCreateFolderAndCanWrite(folder)) continue;
        Prefs::SetString(kExternalFolderKey, folder);
        return Below("", folder, withSeparator);
    }
    return std::nullopt;
}

bool CanCreateFolderAndCanWrite(std::string_view folderPath) {
    try {
        const std::string probe = Files::Join(folderPath, "tmpfile_vostrel");
        Files::Write(probe, "");
        Files::Delete(probe);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CheckAndCreateDirectory(std::string_view path) {
    Files::CreateFolder(path);
}

std::string GetFolderPathNotExist(std::string_view pathWithPrefix) {
    for (int number = 0;; ++number) {
        std::string path = Format("{}{}", pathWithPrefix, number);
        if (!Files::FolderExists(path)) return path;
    }
}

bool IsEmptyFoder(std::string_view dirPath) {
    RequireFolder(dirPath);
    return Files::List(dirPath).empty();
}

void CopyDirectory(std::string_view sourcePath, std::string_view destinationPath) {
    RequireFolder(sourcePath);
    // Listed before anything is made, in case the destination lies inside the source.
    std::vector<std::string> folders = Files::ListFolders(sourcePath);
    for (size_t i = 0; i < folders.size(); ++i) {
        for (std::string& folder : Files::ListFolders(folders[i])) folders.push_back(std::move(folder));
    }
    const std::vector<std::string> files = Files::List(sourcePath, Files::Depth::Recursive);

    const auto target = [&](const std::string& path) {
        return Files::Join(destinationPath, Strings::Trim(path.substr(sourcePath.size()), "/"));
    };
    for (const std::string& folder : folders) Files::CreateFolder(target(folder));
    // The destination itself is made only on the way to a sub-folder: a flat folder needs one that exists.
    for (const std::string& file : files) {
        RequireFolder(Files::Parent(target(file)));
        Files::Copy(file, target(file));
    }
}

void DirectoryDeleteSafe(std::string_view filepath, bool recursive) {
    if (!Files::FolderExists(filepath)) return;
    if (!recursive && !(Files::List(filepath).empty() && Files::ListFolders(filepath).empty())) {
        throw IoError(Format("The folder {} is not empty", filepath));
    }
    Files::DeleteFolder(filepath);
}

bool FileExist(std::string_view filepath) {
    return Files::Exists(filepath);
}

std::string ReadAllBytes(std::string_view filepath) {
    return Files::Read(filepath);
}

std::string ReadAllText(std::string_view filepath) {
    const std::string bytes = Files::Read(filepath);
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    return bytes;
}

std::optional<std::string> ReadAllTextSafe(std::string_view filepath) {
    return FileExist(filepath) ? std::optional(ReadAllText(filepath)) : std::nullopt;
}

std::optional<std::string> ReadAllText_Resources(std::string_view path) {
    return Resources::LoadText(path);
}

void WriteAllText(std::string_view filepath, std::string_view text, bool createFolder) {
    WriteAllBytes(filepath, text, createFolder);
}

void WriteAllBytes(std::string_view filepath, std::string_view data, bool createFolder) {
    const std::string folder = Files::Parent(filepath);
    if (!createFolder && !folder.empty()) RequireFolder(folder);
    Files::Write(filepath, data);
}

void CopyFile(std::string_view filepath, std::string_view toFolder, bool overwrite) {
    const std::string target = Files::Join(toFolder, Files::FileName(filepath));
    if (target == filepath || SameFile(target, filepath) || (!overwrite && FileExist(target)))
        throw IoError(Format("{} exists already", target));
    Files::Copy(filepath, target);
}

void CutFile(std::string_view filepath, std::string_view toFolder, bool overwrite) {
    CopyFile(filepath, toFolder, overwrite);
    Files::Delete(filepath);
}

void FileDeleteSafe(std::string_view filepath) {
    if (FileExist(filepath)) Files::Delete(filepath);
}

void OpenFileWithDefaultApp(std::string_view path) {
    platform::Device::Get().OpenFile(path);
}

std::string FilepathToURL(std::string_view filepath) {
    return Format("file://{0}", filepath);
}

std::optional<std::vector<std::uint8_t>> StringToBytes(std::string_view s) {
    if (s.empty()) return std::nullopt;
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

std::optional<std::string> BytesToString(const std::vector<std::uint8_t>& arr) {
    if (arr.empty()) return std::nullopt;
    return std::string(arr.begin(), arr.end());
}

std::string ReadAllBytes(std::istream& reader) {
    return {std::istreambuf_iterator<char>(reader), {}};
}

std::unique_ptr<std::istream> GenerateStreamFromString(std::string s) {
    return std::make_unique<std::istringstream>(std::move(s));
}

std::vector<float> BytesToFloats(std::string_view bytes) {
    std::vector<float> numbers;
    for (; bytes.size() >= sizeof(float); bytes.remove_prefix(sizeof(float))) {
        std::uint32_t bits = 0;
        for (const char byte : bytes.substr(0, sizeof(float))) bits = bits << 8 | std::uint8_t(byte);
        numbers.push_back(std::bit_cast<float>(bits));
    }
    return numbers;
}

}  // namespace Vostrel::Utilities
