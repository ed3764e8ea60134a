#pragma once

#include <typeinfo>

#include "engine/engine.h"
#include "foundation/utilities/nodes.h"

// Hands out prepared effect objects and takes them back; with a clone method it grows when they are all in use.
// T is a handle, such as Ref<Image> or Ref<Node>, and an empty one means "none".
template <class T>
class Pool {
public:
    using CreateIdleItemMethod = std::function<T(const T& busyItem)>;

    // A single-type pool clones its oldest busy item; any other clones each of the given items in turn.
    Pool(CreateIdleItemMethod cloneMethod, bool isSingleType, std::vector<T> items)
        : CloneMethod(std::move(cloneMethod)), idle_(std::move(items)) {
        if (idle_.empty()) throw Error("Not has any items!");
        if (!isSingleType) originItems_ = idle_;
    }
    Pool(bool useDefaultClone, std::vector<T> items)
        : Pool(useDefaultClone ? CreateIdleItemMethod(CloneHidden) : nullptr, true, std::move(items)) {}
    explicit Pool(std::vector<T> items) : Pool(false, std::move(items)) {}

    bool IsAvailable() const { return !idle_.empty(); }

    T Pick() {
        if (idle_.empty()) {
            if (!CloneMethod) return T();
            idle_.push_back(
                CloneMethod(originItems_.empty() ? busy.at(0) : originItems_[busy.size() % originItems_.size()]));
        }
        busy.push_back(idle_.front());
        idle_.erase(idle_.begin());
        return busy.back();
    }

    void Return(T item) {
        RemoveFirst(busy, item);
        idle_.push_back(std::move(item));
    }

    void ReturnAll() {
        idle_.insert(idle_.end(), busy.begin(), busy.end());
        busy.clear();
    }

    CreateIdleItemMethod CloneMethod;
    // What has been handed out, oldest first.
    std::vector<T> busy;

private:
    // Made out of sight, then hidden and moved to where the original stands, unturned.
    static T CloneHidden(const T& original) {
        if constexpr (std::is_same_v<T, Ref<Node>>) {
            return HiddenCopy(original);
        } else if constexpr (requires {
                                 { original.Get() } -> std::convertible_to<const Component*>;
                             }) {
            using Item = std::remove_pointer_t<decltype(original.Get())>;
            return HiddenCopy(Ref<Node>(original->node()))->template GetComponent<Item>();
        } else {
            Log::Error(Format("CreateIdlePoolItemMethodDefault - Cant convert {0} to Component! ", typeid(T).name()));
            return T();
        }
    }

    static Ref<Node> HiddenCopy(const Ref<Node>& original) {
        const Ref<Node> copy = Vostrel::Utilities::InstantiateFarFromHome(original);
        copy->SetActive(false);
        copy->SetPosition(original->Position());
        return copy;
    }

    std::vector<T> idle_;
    std::vector<T> originItems_;
};
