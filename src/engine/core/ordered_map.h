/*
 * Stores key and value pairs in one vector and finds a key by comparing entries from the front.
 * The const look-ups do the work, and the mutable ones call them and cast the constness away.
 * Adding can reallocate the vector and erasing shifts later entries, so pointers, references and
 * iterators into the map must not be kept across either.
 */
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// A map that keeps its entries in the order added. Look-ups are linear, and adding an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are taken as given: if a key is listed twice, look-ups find the first and `erase`
    // removes both.
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

    // Null when the key is absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const value_type& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        // An absent key is added at the end with a value-initialized Value, such as 0 for an int,
        // so even reading through this can grow the map.
        return entries_.emplace_back(key, Value()).second;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw Error("The key is not in the map");
    }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        const Key erased = key;  // `key` may refer to an entry that is about to move.
        return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == erased; }) > 0;
    }
    void clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const value_type& front() const { return entries_.front(); }
    const value_type& back() const { return entries_.back(); }
    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace engine
