/*
 * Checks the fields that a download needs, with switches that relax the checks.
 */
#include "content/files/remote_file_meta_validator.h"

#include "content/download/download_rules.h"

namespace RemoteFileSystem {

bool RemoteFileMetaValidator::Validate(const std::shared_ptr<RemoteFileMeta>& meta) {
    // Comes before the switches, so IgnoreValidate cannot let through a path outside the data
    // folder.
    if (!meta || !DownloadRules::StaysInDataFolder(meta->SavePath, meta->FileName)) return false;
    const StarterConfig switches = DownloadRules::Switches();
    if (switches.IgnoreValidate) return true;

    if (meta->Id.empty() || meta->FileName.empty() || meta->SavePath.empty()) return false;
    // One empty address among good mirrors rejects the whole record.
    if (meta->DownloadUrls.empty() || Contains(meta->DownloadUrls, "")) return false;
    return !meta->Hash.empty() || switches.IgnoreHash;
}

bool RemoteFileMetaValidator::Validate(const RemoteFileList& metas) {
    return !metas.empty() && AllOf(metas, [](const auto& meta) { return Validate(meta); });
}

}  // namespace RemoteFileSystem
