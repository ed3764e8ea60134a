#pragma once

#include "foundation/utilities/collections.h"

namespace ListExtensions {

using Vostrel::Utilities::IsNullOrEmpty;

}  // namespace ListExtensions

namespace ArrayExtension {

// A pointer to the first match, or null.
template <class List, class Test>
auto ArrayFind(List& list, Test test) {
    return FindIf(list, test);
}

}  // namespace ArrayExtension

namespace Qavi::Utilities {

// From the shared generator. Throws for an empty list.
int RandomIndex(int count);
// From a new generator seeded from the clock. Throws for an empty list, after logging `errorPrefix` and the reason.
int ClockSeededIndex(int count, std::string_view errorPrefix);

namespace RandomList {

template <class List>
typename List::value_type RandomElement(const List& list) {
    return list[RandomIndex(Count(list))];
}

}  // namespace RandomList

namespace ListExtension {

template <class List>
typename List::value_type RandomElement(const List& list) {
    return list[ClockSeededIndex(Count(list), "Random extension list error: ")];
}

}  // namespace ListExtension

namespace ProbCalculate {

// An index drawn by its weight; -1 when there are none.
int Choose(const std::vector<float>& probs);

}  // namespace ProbCalculate
}  // namespace Qavi::Utilities
