/*
 * Keeps its entries in a vector laid out as a heap: the children of index i sit at 2i + 1 and 2i +
 * 2, and no child is lower than its parent. Push appends and sifts up; single removals go through
 * RemoveAt, which fills the gap with the last entry. Finding a value scans the vector, so it takes
 * linear time.
 */
#pragma once

#include "engine/engine.h"

// A binary heap that gives its lowest priority first and, unlike the standard one, can drop entries from the middle.
// Entries of equal priority come out in no particular order.
template <class Priority, class Value, class Less = std::less<Priority>>
class PriorityQueue {
public:
    using Entry = std::pair<Priority, Value>;

    explicit PriorityQueue(Less priorityComparer = {}) : less_(std::move(priorityComparer)) {}

    int Count() const { return static_cast<int>(queue_.size()); }
    void Clear() { queue_.clear(); }

    void Push(Priority priority, Value value) {
        queue_.emplace_back(std::move(priority), std::move(value));
        SiftUp(queue_.size() - 1);
    }

    // Both throw on an empty queue.
    const Entry& Top() const { return queue_.at(0); }
    Entry Pop() {
        // Top throws on an empty queue before RemoveAt can touch it.
        Entry top = Top();
        RemoveAt(0);
        return top;
    }

    bool Contains(const Value& value) const {
        return AnyOf(queue_, [&](const Entry& entry) { return entry.second == value; });
    }

    // With duplicates only one entry goes: the first in heap order, not necessarily the lowest.
    bool Remove(const Value& value) {
        return RemoveFirstWhere([&](const Entry& entry) { return entry.second == value; });
    }

    // Removes every entry of that priority, or only those whose value `matches`.
    bool RemoveAtPriority(const Priority& priority, const std::function<bool(const Value&)>& matches = nullptr) {
        // Priorities count as equal when neither is less, so Priority needs no == of its own.
        const auto wanted = [&](const Entry& entry) {
            return !less_(entry.first, priority) && !less_(priority, entry.first) &&
                   (!matches || matches(entry.second));
        };
        bool removedAny = false;
        while (RemoveFirstWhere(wanted)) removedAny = true;
        return removedAny;
    }

    // These are in heap order, not sorted.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : queue_) values.push_back(entry.second);
        return values;
    }
    auto begin() const { return queue_.begin(); }
    auto end() const { return queue_.end(); }

private:
    bool IsLower(size_t a, size_t b) const { return less_(queue_[a].first, queue_[b].first); }

    template <class Test>
    bool RemoveFirstWhere(Test test) {
        const int index = FindIndex(queue_, test);
        if (index >= 0) RemoveAt(static_cast<size_t>(index));
        return index >= 0;
    }

    void RemoveAt(size_t index) {
        std::swap(queue_[index], queue_.back());
        queue_.pop_back();
        // The removed entry was the last one, so nothing else moved.
        if (index == queue_.size()) return;
        // The moved entry may come from another branch and belong higher: in 1, 10, 2, 11, 12, 3,
        // 4, removing 11 puts 4 under 10, and it must rise.
        SiftDown(index);
        SiftUp(index);
    }

    void SiftUp(size_t index) {
        while (index > 0 && !IsLower((index - 1) / 2, index)) {
            std::swap(queue_[index], queue_[(index - 1) / 2]);
            index = (index - 1) / 2;
        }
    }

    void SiftDown(size_t index) {
        for (size_t child = 2 * index + 1; child < queue_.size(); index = child, child = 2 * index + 1) {
            // Follows the lower child, or the swap would put the higher one above its sibling.
            if (child + 1 < queue_.size() && !IsLower(child, child + 1)) ++child;
            if (IsLower(index, child)) return;
            std::swap(queue_[index], queue_[child]);
        }
    }

    Less less_;
    std::vector<Entry> queue_;
};
