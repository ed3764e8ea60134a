#pragma once

#include "engine/engine.h"

// The road of save records, server messages and configuration.
namespace JsonUtils {

// Throws JsonError for malformed text. No text at all reads like "null": ask for an optional or a shared_ptr to tell.
template <class T>
T DeserializeObject(std::string_view json) {
    return Strings::IsBlank(json) ? T{} : ParseJson<T>(json);
}

template <class T>
std::string SerializeObject(const T& obj) {
    return WriteJson(obj);
}

}  // namespace JsonUtils
