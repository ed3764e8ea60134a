/*
 * Stores replacement JSON encrypted, under the path the file service resolves, so the service
 * decrypts it like a shipped file.
 */
#include "harness/data_files.h"

#include "content/files/file_service.h"
#include "data/cipher/encrypt_utils.h"

void ReplaceDataFile(const std::string& fileId, const std::string& json) {
    Resources::Add(AssetKind::Text, FileService::Instance()->GetFilePath(fileId),
                   EncryptUtils::EncryptStringDefault(json));
}

std::string DataFileText(const std::string& fileId) {
    return FileService::LoadJsonFile<Json>(fileId)->Write();
}
