/*
 * Reads and writes version numbers through the save's downloadKey, asking DataManager for the data
 * model on each call instead of holding on to it.
 */
#include "content/files/download_versions.h"

#include "data/save/data_manager.h"

namespace DownloadVersions {

int Get(const std::string& key) {
    return DataManager::GetDataModel().downloadKey->GetInt(key);
}

int GetOrAdd(const std::string& key) {
    return DataManager::GetDataModel().downloadKey->GetInt(key, 0);
}

void Set(const std::string& key, int version) {
    DataManager::GetDataModel().downloadKey->SetInt(key, version);
}

}  // namespace DownloadVersions
