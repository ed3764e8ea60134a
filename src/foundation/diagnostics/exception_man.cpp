/*
 * Joins log items into one text and wraps it in an Error; the file, bundle and parse variants add
 * their details and end in the GetException that takes a list.
 */
#include "foundation/diagnostics/exception_man.h"

namespace ExceptionMan {

std::string ConvertParamsLogToString(LogItems items) {
    std::vector<std::string_view> texts;
    // The views borrow the items' texts, which outlive this call.
    for (const LogItem& item : items) texts.push_back(item.text);
    const std::string joined = Strings::Join(texts, " | ");
    // The test is on the joined text, so a single empty item gives the same result as none.
    return joined.empty() ? "(Empty log)" : joined;
}

Error GetException(LogItems items) {
    return Error(Format("[{0}]\n\n{1}", "LIVE", ConvertParamsLogToString(items)));
}

Error GetException_File(std::string_view path, LogItems items) {
    // Joining here keeps the path on its own line within one item, instead of after a " | ".
    return GetException(Format("{0}\nPath: {1}", ConvertParamsLogToString(items), path));
}

Error GetException_Bundle(std::string_view bundlePath, std::string_view assetName, LogItems items) {
    return GetException(ConvertParamsLogToString(items), Format("\nPath: {}", bundlePath),
                        Format("\nNeeded asset: {}", assetName));
}

Error GetException_DeseriError(std::string_view path, std::string_view error) {
    return GetException(Format("Deseri fail: {}", error), "", path);
}

}  // namespace ExceptionMan
