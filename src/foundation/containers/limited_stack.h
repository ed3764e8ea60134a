#pragma once

#include "engine/engine.h"

// A stack that keeps only its newest items: pushing onto a full one drops the oldest.
template <class T>
class LimitedStack {
public:
    explicit LimitedStack(int maxSize) : maxSize_(maxSize) {
        if (maxSize <= 0) throw Error("The MaxSize argument must be greater than 0");
    }

    int Count() const { return static_cast<int>(items_.size()); }
    int MaxSize() const { return maxSize_; }

    // Position 0 is the oldest; a slot that is not filled yet reads as empty.
    T Item(int position) const {
        if (position < 0 || position >= maxSize_) {
            throw Error(Format("Index {0} is out of range {1}", position, maxSize_ - 1));
        }
        return position < Count() ? items_[position] : T();
    }

    void Push(T item) {
        if (Count() == maxSize_) items_.erase(items_.begin());
        items_.push_back(std::move(item));
    }

    // Both throw on an empty stack.
    T Peek() const { return Item(Count() - 1); }
    T Pop() {
        T newest = Peek();
        items_.pop_back();
        return newest;
    }

    void Clear() { items_.clear(); }
    bool Contains(const T& item) const { return engine::Contains(items_, item); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    int maxSize_;
    std::vector<T> items_;
};
