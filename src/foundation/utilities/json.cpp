/*
 * Reads the text that the header's JSON templates parse, and sends a failed read through the same
 * reporting as a failed parse.
 */
#include "foundation/utilities/json.h"

#include "foundation/utilities/files.h"

namespace Vostrel::Utilities {

void ReportJsonError(const std::string& message, const JsonErrorCallback& onError) {
    if (onError) {
        onError(message);
    } else {
        Log::Error(message);
    }
}

std::optional<std::string> ReadJsonFile(std::string_view path, const JsonErrorCallback& onError) {
    std::optional<std::string> content = ReadAllTextSafe(path);
    // Reported here, so a caller that gets nothing must not report it again.
    if (!content) ReportJsonError(Format("File not found to deseri: {}", path), onError);
    return content;
}

}  // namespace Vostrel::Utilities
