#pragma once

#include "engine/engine.h"

// Lists that are stored inside an object, as {"v":[...]}. Reading takes a bare list too.
namespace JsonHelper {

template <class T>
struct WrapperList {
    std::vector<T> v;
    FIELDS(v);
};

inline std::string FixJson(std::string_view json) {
    return json.starts_with('{') ? std::string(json) : Format(R"({{"v":{}}})", json);
}

template <class T>
std::vector<T> FromListJson(std::string_view json) {
    return ParseJson<WrapperList<T>>(FixJson(json)).v;
}

template <class T>
std::string ToListJson(const std::vector<T>& list, bool prettyPrint = false) {
    return ToJson(WrapperList<T>{list}).Write(prettyPrint);
}

template <class T>
std::vector<T> FromArrayJson(std::string_view json) {
    return FromListJson<T>(json);
}

template <class T>
std::string ToArrayJson(const std::vector<T>& array, bool prettyPrint = false) {
    return ToListJson(array, prettyPrint);
}

}  // namespace JsonHelper
