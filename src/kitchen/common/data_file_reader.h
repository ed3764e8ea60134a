#pragma once

#include "content/files/file_service.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/utilities/json.h"
#include "kitchen/common/zanfor_utilities.h"

namespace Gameplay {

// A data file from the file service or, in the debug mode, from the developer's own copy at `debugPath`. Null when it
// cannot be read; only a developer's copy that is missing throws.
template <class File>
std::shared_ptr<File> ReadDataFile(const std::string& fileId, const std::string& debugPath,
                                   std::string_view missingError) {
    if (!DeveloperSeam::IsDebugRun()) return FileService::LoadJsonFile<File>(fileId);
    auto file =
        Vostrel::Utilities::SafeJsonDeserializeObject<File>(ZanforUtilities::ReadDebugFile(debugPath, missingError));
    return file ? std::make_shared<File>(std::move(*file)) : nullptr;
}

// A developer's own copy that must be there and must parse.
template <class File>
File RequireDebugFile(const std::string& path, std::string_view missingError) {
    const std::string text = ZanforUtilities::ReadDebugFile(path, missingError);
    try {
        return ParseJson<File>(text);
    } catch (const JsonError& error) {
        throw Error(Format("{}, path: {}", error.what(), path));
    }
}

}  // namespace Gameplay
