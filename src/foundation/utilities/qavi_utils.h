#pragma once

#include "foundation/extensions/list_extensions.h"

namespace Qavi::Utilities::QaviUtils {

// -1, 0 or 1 for versions of two to four numbers; "1.2" is lower than "1.2.0". Throws for any other text.
int VersionCompare(std::string_view strVerCurrent, std::string_view strVerTarget);
// Whether anything in it is no letter, digit or white space.
bool HasSpecialChars(std::string_view text);

template <class List>
typename List::value_type RandomElement(const List& list) {
    return list[ClockSeededIndex(Count(list), "Random list error: ")];
}

template <class A, class B>
bool CompareJsonEquals(const A& obj, const B& another) {
    return std::is_same_v<A, B> && WriteJson(obj) == WriteJson(another);
}

}  // namespace Qavi::Utilities::QaviUtils
