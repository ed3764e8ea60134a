#pragma once

#include "foundation/json/json_utils.h"

namespace Vostrel::Utilities {

using JsonErrorCallback = Callback<const std::string&>;

// To the callback, or to the log when there is none.
void ReportJsonError(const std::string& message, const JsonErrorCallback& onError);
std::optional<std::string> ReadJsonFile(std::string_view path, const JsonErrorCallback& onError);

// These report a failure once and give nothing.
template <class T>
std::optional<T> SafeJsonDeserializeObject(std::string_view content, const JsonErrorCallback& onError = nullptr) {
    try {
        return JsonUtils::DeserializeObject<std::optional<T>>(content);
    } catch (const std::exception& error) {
        ReportJsonError(error.what(), onError);
        return std::nullopt;
    }
}

template <class T>
void SafeJsonDeserializeObject(std::optional<T>& ob, std::string_view content, const JsonErrorCallback& onError) {
    ob = SafeJsonDeserializeObject<T>(content, onError);
}

template <class T>
std::optional<T> SafeJsonDeserializeObject_FromFilepath(std::string_view path,
                                                        const JsonErrorCallback& onError = nullptr) {
    const std::optional<std::string> content = ReadJsonFile(path, onError);
    return content ? SafeJsonDeserializeObject<T>(*content, onError) : std::nullopt;
}

// Unlike a plain copy, it shares no record with its source.
template <class T>
T Clone(const T& source) {
    return FromJson<T>(ToJson(source));
}

}  // namespace Vostrel::Utilities
