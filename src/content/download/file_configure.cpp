/*
 * Checks records of the older format, first for where they would be written and then for
 * completeness.
 */
#include "content/download/file_configure.h"

#include "content/download/download_rules.h"

bool FileConfigureValidator::ValidateFileConfigure(const FileConfigure& file) {
    // This comes before the switches are read, so IgnoreValidate cannot let a path out of the data
    // folder.
    if (!DownloadRules::StaysInDataFolder(file.save_path.value_or(""), file.name_file)) return false;
    const StarterConfig switches = DownloadRules::Switches();
    if (switches.IgnoreValidate) return true;

    if (file.name_file.empty() || file.path_download.empty() || !file.save_path) return false;
    return !file.hash.empty() || switches.IgnoreHash;
}

bool FileConfigureValidator::ValidateFileConfigures(const FileConfigures& files) {
    return AllOf(files, [](const auto& entry) { return ValidateFileConfigure(entry.second); });
}
