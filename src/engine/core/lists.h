/*
 * Searches, counts, filters and sorts whole lists, with int indexes in place of iterators.
 * FindIndex stops at the first match, and the yes-or-no searches rest on its -1 for no match.
 * Filter copies what it keeps, while RemoveFirst and the sorts change the list itself.
 */
#pragma once

#include <algorithm>
#include <vector>

// Whole-list forms of the standard algorithms. They cost far less to compile than the range versions.
namespace engine {

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
bool IsIndexIn(const List& list, int index) {
    // With three items 0 to 2 pass, while 3 and the -1 of a failed search do not.
    return index >= 0 && index < Count(list);
}

// -1 when nothing matches.
template <class List, class Test>
int FindIndex(const List& list, Test test) {
    int index = 0;
    for (const auto& item : list) {
        if (test(item)) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    return FindIndex(list, [&](const auto& item) { return item == value; });
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

// A pointer to the first match, or null.
template <class List, class Test>
auto FindIf(List& list, Test test) -> decltype(&*list.begin()) {
    for (auto& item : list) {
        // This points into the list, so it lasts only while the item stays where it is.
        if (test(item)) return &item;
    }
    return nullptr;
}

template <class List, class Test>
bool AnyOf(const List& list, Test test) {
    return FindIndex(list, test) >= 0;
}

template <class List, class Test>
bool AllOf(const List& list, Test test) {
    // An empty list gives true, since no item fails the test.
    return !AnyOf(list, [&](const auto& item) { return !test(item); });
}

template <class List, class Test>
int CountIf(const List& list, Test test) {
    int count = 0;
    for (const auto& item : list) count += test(item) ? 1 : 0;
    return count;
}

template <class Item, class Test>
std::vector<Item> Filter(const std::vector<Item>& list, Test test) {
    std::vector<Item> kept;
    for (const Item& item : list) {
        if (test(item)) kept.push_back(item);
    }
    return kept;
}

template <class Item, class Value>
bool RemoveFirst(std::vector<Item>& list, const Value& value) {
    const int index = IndexOf(list, value);
    // Later equal items stay: taking 4 from {4, 7, 4} leaves {7, 4}.
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

// Ascending by `key(item)`; equal items keep their order.
template <class List, class Key>
void SortBy(List& list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

template <class List, class Key>
void SortByDescending(List& list, Key key) {
    // Swapping the operands, rather than reversing an ascending sort, keeps equal items in their
    // order.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(b) < key(a); });
}

}  // namespace engine
