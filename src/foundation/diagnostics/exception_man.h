#pragma once

#include "foundation/diagnostics/log_item.h"

// Gives the game's own exceptions one shape. It only builds them: `throw ExceptionMan::GetException("no row", id);`
namespace ExceptionMan {

// The items joined with " | ", or "(Empty log)".
std::string ConvertParamsLogToString(LogItems items);

Error GetException(LogItems items);
template <class... Items>
Error GetException(const Items&... items) {
    return GetException({LogItem(items)...});
}

Error GetException_File(std::string_view path, LogItems items);
Error GetException_Bundle(std::string_view bundlePath, std::string_view assetName, LogItems items);
Error GetException_DeseriError(std::string_view path, std::string_view error);

}  // namespace ExceptionMan
