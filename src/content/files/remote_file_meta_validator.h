#pragma once

#include "content/files/remote_file_metas.h"

namespace RemoteFileSystem {

// Tells whether records are complete enough to download. One that would leave the data folder never is.
class RemoteFileMetaValidator {
public:
    static bool Validate(const std::shared_ptr<RemoteFileMeta>& meta);
    // An empty list is invalid.
    static bool Validate(const RemoteFileList& metas);
};

}  // namespace RemoteFileSystem
