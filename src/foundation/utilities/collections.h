#pragma once

#include "engine/engine.h"
#include "engine/io/random_sources.h"

// Tolerant operations on lists and maps, and random choices.
namespace Vostrel::Utilities {

template <class Function, class... Args>
void SafeCall(const Function& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// Takes a text or a collection, or a pointer or optional that may hold one.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    if constexpr (requires { collection.empty(); }) {
        return collection.empty();
    } else {
        return !collection || collection->empty();
    }
}

template <class Collection>
bool IsValid(const Collection& collection) {
    return !IsNullOrEmpty(collection);
}

template <class List>
typename List::value_type Get(const List& list, int index, typename List::value_type defaultValue = {}) {
    return IsIndexIn(list, index) ? list[index] : defaultValue;
}

template <class Map, class Key>
auto TryGetFromDictionary(const Map& dictionary, const Key& key) {
    using Value = std::remove_cvref_t<decltype(dictionary.at(key))>;
    return dictionary.contains(key) ? dictionary.at(key) : Value{};
}

template <class Map>
typename Map::value_type GetFirstItemOfDictionaryNotChecking(const Map& dictionary) {
    return dictionary.empty() ? typename Map::value_type{} : *dictionary.begin();
}

template <class List, class Item>
int FindIndex(const List& list, const Item& item) {
    return IndexOf(list, item);
}

// Logs arguments that name no page.
bool IsValidPage(int count, int pageIndex, int maxElementPerPage);

// Empty past the last page.
template <class T>
std::vector<T> GetElementsOfPage(const std::vector<T>& list, int pageIndex, int maxElementPerPage) {
    if (!IsValidPage(engine::Count(list), pageIndex, maxElementPerPage)) return {};
    const auto first = list.begin() + pageIndex * maxElementPerPage;
    return {first, first + std::min<std::ptrdiff_t>(maxElementPerPage, list.end() - first)};
}

template <class Array>
auto ToList(const Array& array) {
    return std::vector(std::begin(array), std::end(array));
}

template <class List>
void Swap(List& list, int index1, int index2) {
    if (index1 != index2 && IsIndexIn(list, index1) && IsIndexIn(list, index2)) std::swap(list[index1], list[index2]);
}

template <class Collection, class Value>
void AddSafe(Collection* collection, const Value& value) {
    if (collection) collection->insert(collection->end(), value);
}

template <class Collection>
void ClearSafe(Collection* collection) {
    if (collection) collection->clear();
}

// Fisher-Yates from the end.
template <class List>
void ShuffleList(List& list) {
    for (int n = engine::Count(list); n > 1; --n) std::swap(list[RandomSources::SecureIndex(n)], list[n - 1]);
}

// One exchange a frame.
template <class List>
Routine ShuffleList_CRT(std::shared_ptr<List> list) {
    for (int n = engine::Count(*list); n > 1; --n) {
        std::swap((*list)[RandomSources::SecureIndex(n)], (*list)[n - 1]);
        co_await NextFrame();
    }
}

// The sum of what `countOf` gives for each element.
template <class Collection, class CollectionCountDelegate>
int Count(const Collection& collection, CollectionCountDelegate countOf) {
    int sum = 0;
    for (const auto& element : collection) sum += countOf(element);
    return sum;
}

// Throws for an empty list.
float Average(const std::vector<int>& list);

// Whether they are equally long and the list has every element of the array. Order is not supported.
template <class T>
bool ListEquals(const std::vector<T>& list, const std::vector<T>& array, bool withOrder) {
    if (withOrder) throw Error("ListEquals with order is not implemented");
    if (&list == &array) return true;
    return !list.empty() && list.size() == array.size() &&
           AllOf(array, [&](const T& element) { return Contains(list, element); });
}

bool RandomBool();
// The chance is a fraction: 0.25 is a quarter of the time.
bool RandomBoolWithTruePercent(float truePercent);

}  // namespace Vostrel::Utilities
