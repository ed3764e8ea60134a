/*
 * Finds the copy of a file to read, downloaded or shipped, and fills records from its encrypted
 * JSON. The choice rests on the version recorded for the download and on the remote and shipped
 * manifests, so a downloaded copy is found only once the remote manifest is loaded. Path lookups
 * and reads both ask DownloadedPath first and fall back to the shipped copy. Text that cannot be
 * decoded and resources that are missing are logged rather than thrown to the caller of a read.
 */
#include "content/files/file_service_impl.h"

#include "content/download/download_rules.h"
#include "content/files/download_versions.h"
#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "engine/io/files.h"

namespace RemoteFileSystem {
namespace {

enum class Reading { Record, Null, Damaged };

// Leaves the record, which is a shared_ptr, null unless the whole text is read.
Reading Decipher(const std::string& id, const std::string& text, Field record) {
    try {
        const Json json = Json::Parse(EncryptUtils::DecryptStringDefault(text));
        ReadField(json, record);
        return json.IsNull() ? Reading::Null : Reading::Record;
    } catch (const std::exception& error) {
        Log::Warning(Format("{} cannot be read: {}", id, error.what()));
        // ReadField may have filled part of the record before it threw, so the record is reset
        // from a null value.
        ReadField(Json(), record);
        return Reading::Damaged;
    }
}

}  // namespace

int FileServiceImpl::GetVersionInDevice(const std::string& id) const {
    const int downloaded = GetVersionFileDownloaded(id);
    // Zero means no recorded download; the shipped version answers then, itself 0 for a file that
    // is not shipped.
    return downloaded != 0 ? downloaded : GetVersionInBuild(id);
}

int FileServiceImpl::GetVersionFileDownloaded(const std::string& id) const {
    return DownloadVersions::GetOrAdd(id);
}

int FileServiceImpl::GetVersionInBuild(const std::string& id) const {
    const InBuildFileMeta* meta = GetInBuildFileMeta(id);
    return meta ? meta->Version : 0;
}

void FileServiceImpl::SaveVersionInDevice(const std::string& id, int version) {
    DownloadVersions::Set(id, version);
}

bool FileServiceImpl::IsFileDownloaded(const std::string& id) const {
    return GetVersionFileDownloaded(id) > 0;
}

bool FileServiceImpl::IsFileExistInDevice(const std::string& id) const {
    return GetInBuildFileMeta(id) || IsFileDownloaded(id);
}

bool FileServiceImpl::HasOldEcoFile(const std::string& id) const {
    return oldEcoDefines.contains(id);
}

const InBuildFileMeta* FileServiceImpl::GetInBuildFileMeta(const std::string& id) const {
    const auto found = inBuildFileMetasDict.find(id);
    return found == inBuildFileMetasDict.end() ? nullptr : &found->second;
}

FileLocate FileServiceImpl::CheckFileLocate(const std::string& id) const {
    // A tie goes to the shipped copy: with version 5 shipped, a download recorded at 5 gives
    // InBuild and one at 6 gives Remote. The floor of 0 keeps a negative shipped version from
    // turning an unrecorded download, 0, into Remote.
    const bool isRemote =
        remoteFileMetasDict.contains(id) && GetVersionFileDownloaded(id) > std::max(GetVersionInBuild(id), 0);
    return isRemote ? FileLocate::Remote : FileLocate::InBuild;
}

std::string FileServiceImpl::GetFilePath(const std::string& id) const {
    if (id.empty()) return {};
    if (std::string downloaded = DownloadedPath(id); !downloaded.empty()) return downloaded;
    const InBuildFileMeta* meta = GetInBuildFileMeta(id);
    return meta ? GetFilePathInBuild(*meta) : "";
}

std::string FileServiceImpl::GetFilePathInBuild(const InBuildFileMeta& meta) const {
    const std::string name = NameForEconomy(meta.Id, meta.FileName);
    if (meta.Locate == FileLocateInDevice::Resource) {
        // Resources are addressed without an extension, streaming assets by their full file name.
        return Files::Join(meta.InBuildPath, Files::FileNameWithoutExtension(name));
    }
    return Resources::FilePath(Files::Join(meta.InBuildPath, name));
}

std::string FileServiceImpl::NameForEconomy(const std::string& id, const std::string& fileName) const {
    return HasOldEcoFile(id) && !GameUtils::IsNewUserEconomy() ? GetOldNameFile(fileName) : fileName;
}

// Empty unless the downloaded copy is the one to read, and is there.
std::string FileServiceImpl::DownloadedPath(const std::string& id) const {
    if (CheckFileLocate(id) != FileLocate::Remote) return {};
    // The Remote answer implies that the id is in the map, so at() cannot throw here.
    const RemoteFileMeta& meta = *remoteFileMetasDict.at(id);
    const std::string path = DownloadRules::PathInDataFolder(meta.SavePath, NameForEconomy(id, meta.FileName));
    return Files::Exists(path) ? path : "";
}

// Throws when the manifest lists a resource that the app lacks.
std::string FileServiceImpl::LoadTextFileInBuild(const std::string& id) const {
    const InBuildFileMeta* meta = GetInBuildFileMeta(id);
    if (!meta) return {};
    const std::string path = GetFilePathInBuild(*meta);
    // A streaming asset that cannot be read gives empty text, where a missing resource throws.
    if (meta->Locate == FileLocateInDevice::StreamingAsset) return Files::TryRead(path).value_or("");
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw AssetError(Format("there is no resource {}", path));
    return std::move(*text);
}

void FileServiceImpl::ReadJsonFile(const std::string& id, Field record) const {
    // A file with no copy at all leaves the record as the caller passed it.
    if (GetFilePath(id).empty()) return;
    try {
        const std::string path = DownloadedPath(id);
        const std::string downloaded = path.empty() ? "" : Files::TryRead(path).value_or("");
        // An absent, unreadable or empty download is replaced by the shipped text before anything
        // is decoded.
        const Reading reading = Decipher(id, downloaded.empty() ? LoadTextFileInBuild(id) : downloaded, record);
        if (reading == Reading::Record) return;

        // A sound JSON null is accepted as the answer, so only a damaged download is read again
        // from the shipped copy. The flag is set in both cases, even when the shipped copy then
        // reads well.
        GameConfigManager::MarkDirty = true;
        if (reading == Reading::Damaged && !downloaded.empty()) ReadJsonFileInBuild(id, record);
    } catch (const AssetError& error) {
        Log::Error(error.what());
    }
}

void FileServiceImpl::ReadJsonFileInBuild(const std::string& id, Field record) const {
    try {
        if (const std::string text = LoadTextFileInBuild(id); !text.empty()) Decipher(id, text, record);
    } catch (const AssetError& error) {
        Log::Error(error.what());
    }
}

}  // namespace RemoteFileSystem
