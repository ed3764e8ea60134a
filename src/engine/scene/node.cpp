/*
 * Keeps the scene's tree and what follows from its shape: which nodes are active, what a lookup
 * finds, and in which order a subtree dies. SetActive, SetParent and Attach share one pattern:
 * they change lists and flags, raise the layout revision, and run component hooks last. Those
 * hooks may change the tree again, so the code that runs them holds nodes and components by Shared
 * and loops over lists of its own. Component lookups go through one memo shared by all nodes.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::uint64_t layoutRevision = 1;

Routine DestroyAfter(Ref<Node> node, float delay) {
    co_await WaitSeconds(delay);
    Destroy(node);
}

// What a cast gives for each class of component, which is the same for every object of the class: a failed dynamic cast
// compares class names up the hierarchy, and the layout's lookups of each child's components were a fifth of opening a
// window. Read without a lock; each pair of a cast and a class is written once, under one.
class CastMemo {
public:
    using Caster = void* (*)(Component*);

    // The memo stores how far the wanted part lies from the Component part, which is fixed for
    // each most derived class. If an interface begins 16 bytes further on, 16 is stored, and later
    // objects of that class get their address plus 16 without a cast.
    void* Cast(Caster cast, Component* component) {
        if (!component) return nullptr;
        const std::type_info* type = &typeid(*component);
        const std::size_t first = Hash(cast, type);
        for (std::size_t probe = 0; probe < kProbes; ++probe) {
            const Slot& slot = slots_[(first + probe) % kSlots];
            const Caster seen = slot.cast.load(std::memory_order_acquire);
            // Slots are filled in probe order and never emptied, so a pair cannot lie beyond an
            // empty one.
            if (!seen) break;
            if (seen == cast && slot.type.load(std::memory_order_relaxed) == type) {
                const std::ptrdiff_t offset = slot.offset.load(std::memory_order_relaxed);
                return offset == kNoMatch ? nullptr : reinterpret_cast<char*>(component) + offset;
            }
        }
        void* const found = cast(component);
        Remember(cast, type, found ? static_cast<char*>(found) - reinterpret_cast<char*>(component) : kNoMatch);
        return found;
    }

private:
    static constexpr std::size_t kSlots = 8192;
    // Past these a pair is cast each time.
    static constexpr std::size_t kProbes = 16;
    // Zero will not do as the mark for a failed cast, because it is a real offset: the wanted part
    // can begin where the Component part does.
    static constexpr std::ptrdiff_t kNoMatch = std::numeric_limits<std::ptrdiff_t>::min();

    struct Slot {
        std::atomic<Caster> cast{nullptr};
        std::atomic<const std::type_info*> type{nullptr};
        std::atomic<std::ptrdiff_t> offset{0};
    };

    // Addresses tend to be aligned, so their lowest bits say little and are shifted out.
    static std::size_t Hash(Caster cast, const std::type_info* type) {
        const auto bits = reinterpret_cast<std::uintptr_t>(cast) * 31 + reinterpret_cast<std::uintptr_t>(type);
        return (bits >> 4) ^ (bits >> 13);
    }

    void Remember(Caster cast, const std::type_info* type, std::ptrdiff_t offset) {
        const std::lock_guard lock(writing_);
        const std::size_t first = Hash(cast, type);
        for (std::size_t probe = 0; probe < kProbes; ++probe) {
            Slot& slot = slots_[(first + probe) % kSlots];
            const Caster seen = slot.cast.load(std::memory_order_relaxed);
            // Another thread may have stored the same pair between this thread's lookup and the
            // lock.
            if (seen == cast && slot.type.load(std::memory_order_relaxed) == type) return;
            if (seen) continue;
            slot.type.store(type, std::memory_order_relaxed);
            slot.offset.store(offset, std::memory_order_relaxed);
            // Stored last and with release: a reader that sees the cast through its acquire load
            // also sees the type and offset written before it.
            slot.cast.store(cast, std::memory_order_release);
            return;
        }
    }

    std::array<Slot, kSlots> slots_;
    std::mutex writing_;
};

// Initialised at compile time, so lookups made by static initialisers find it ready.
constinit CastMemo castMemo;

// Lists a parent before its children, and owns them all, so that they stay in memory while hooks
// change the tree.
void CollectSubtree(Node& node, std::vector<Shared<Node>>& nodes) {
    nodes.emplace_back(&node);
    for (const Shared<Node>& child : node.ChildList()) CollectSubtree(*child, nodes);
}

}  // namespace

std::uint64_t Node::LayoutRevision() {
    return layoutRevision;
}
void Node::MarkLayoutChanged() {
    ++layoutRevision;
}

Shared<Node> Node::CreateDetached(std::string name) {
    const Shared<Node> node = Make<Node>();
    node->name_ = std::move(name);
    return node;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    const Shared<Node> node = CreateDetached(std::move(name));
    node->SetParent(parent);
    return node;
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkLayoutChanged();
    RefreshActive();
}

// Every flag changes before the first hook runs, so that a hook finds the whole subtree in its new state.
void Node::RefreshActive() {
    std::vector<Shared<Component>> affected;
    PropagateActive(affected);
    for (const Shared<Component>& component : affected) component->Refresh();
}

// A node whose flag stays as it was ends the descent, since its children depend only on that flag
// and on their own state. When a window is switched on, a child that is itself switched off
// therefore stays inactive, and nothing below it is visited.
void Node::PropagateActive(std::vector<Shared<Component>>& affected) {
    const bool active = activeSelf_ && !disposing_ && (parent_ ? parent_->activeInTree_ : inScene_);
    if (activeInTree_ == active) return;
    activeInTree_ = active;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (const Shared<Node>& child : children_) child->PropagateActive(affected);
}

Ref<Node> Node::Root() {
    return parent_ ? parent_->Root() : Ref<Node>(this);
}

NodeList* Node::Siblings() const {
    if (parent_) return &parent_->children_;
    return inScene_ ? &World::Roots() : nullptr;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPlace) {
    // An empty parent changes nothing for a root of the scene, but it turns a detached node into
    // one. That is how Create places a node without a parent.
    if (disposing_ || (parent == parent_ && (parent || inScene_))) return;
    if (parent && parent->IsInside(*this)) throw Error(Format("{} cannot become a child of itself", name_));

    // The sibling list may hold the last ownership of this node, which would otherwise die when it
    // is erased there.
    const Shared<Node> self = this;
    // Read before the move, because all three are computed through the old parent.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();
    // Siblings() goes by parent_ and inScene_: here it still gives the old list, and once both are
    // set below it gives the new one.
    if (auto* siblings = Siblings()) std::erase(*siblings, self);
    parent_ = parent;
    inScene_ = !parent_;
    persistent_ = false;
    Siblings()->push_back(self);

    if (keepWorldPlace) {
        const Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2{1, 1};
        // A world scale of 2 under a parent scaled to 0.5 becomes a local scale of 4. A parent
        // scaled to zero on either axis allows no such division, so the local scale is kept.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    MarkLayoutChanged();
    RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(Format("{} has no child {}", Path(), index));
    return children_[index];
}

std::vector<Ref<Node>> Node::Children() const {
    return {children_.begin(), children_.end()};
}

// For "a/b" this looks for "a" among the children and then for "b" inside it. Siblings may share a
// name: if the first "a" holds no "b", the next "a" is tried.
Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Shared<Node>& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Goes breadth first: a node's direct children are compared before any of them is queued, so a
// shallower match wins over a deeper one that comes earlier in the tree.
Ref<Node> Node::FindDeep(std::string_view name) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (const Ref<Node> found = queue[next]->Find(name)) return found;
        for (const Shared<Node>& child : queue[next]->children_) queue.push_back(child);
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const Shared<Node> self = this;
    std::erase(*siblings, self);
    // Clamped after the node was taken out: of three siblings two remain, so an index of 5 becomes
    // 2, the end of the list.
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), self);
    MarkLayoutChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::Attach(Shared<Component> component) {
    if (!IsAlive()) throw Error(Format("{} is destroyed and takes no component", name_));
    // Set before Refresh, because the hooks that it runs may ask for their node.
    component->node_ = this;
    components_.push_back(component);
    MarkLayoutChanged();
    component->Refresh();
}

// Depth first, with a node's own components before its children's. In ActiveSubtree an inactive
// child hides its whole branch, but the node where the search starts is searched whatever its own
// flag says.
void* Node::Search(Caster cast, Scope scope) const {
    for (const Shared<Component>& component : components_) {
        if (void* match = castMemo.Cast(cast, component)) return match;
    }
    if (scope == Scope::Self) return nullptr;
    if (scope == Scope::Ancestors) return parent_ ? parent_->Search(cast, scope) : nullptr;
    for (const Shared<Node>& child : children_) {
        if (scope == Scope::ActiveSubtree && !child->activeSelf_) continue;
        if (void* match = child->Search(cast, scope)) return match;
    }
    return nullptr;
}

// Into one list, node by node in the order of the tree: a list for each node, merged upwards, cost more than the casts.
std::vector<void*> Node::SearchAll(Caster cast, Scope scope) const {
    std::vector<void*> matches;
    std::vector<const Node*> due{this};
    while (!due.empty()) {
        const Node* node = due.back();
        due.pop_back();
        for (const Shared<Component>& component : node->components_) {
            if (void* match = castMemo.Cast(cast, component)) matches.push_back(match);
        }
        // Pushed last to first, because the stack gives back the newest entry: for children A and
        // B, A's whole branch comes out before B.
        for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child) {
            if (scope != Scope::ActiveSubtree || (*child)->activeSelf_) due.push_back(*child);
        }
    }
    return matches;
}

// The whole subtree is disabled, then told, and only then dead: a hook can still use its neighbours.
void Node::Dispose() {
    if (disposing_) return;
    const Shared<Node> self = this;
    // Set before RefreshActive, which treats a disposing node as inactive and so switches off the
    // whole subtree.
    disposing_ = true;
    RefreshActive();

    std::vector<Shared<Node>> subtree;
    CollectSubtree(*this, subtree);
    for (const Shared<Node>& node : subtree) {
        if (!node->IsInside(*this)) continue;  // An earlier hook took it elsewhere.
        // Loops over a copy, since a hook may add or remove components.
        for (const Shared<Component>& component : std::vector(node->components_)) component->Dispose();
    }

    // Collected anew, because the hooks may have moved nodes in or out.
    subtree.clear();
    CollectSubtree(*this, subtree);
    // Has to come before the loop, which clears the parent_ that Siblings() needs.
    if (auto* siblings = Siblings()) std::erase(*siblings, self);
    // Keeps the ended components in memory until the whole subtree has been taken apart.
    std::vector<Shared<Component>> components;
    for (const Shared<Node>& node : subtree) {
        for (const Shared<Component>& component : std::exchange(node->components_, {})) {
            component->EndLife();
            components.push_back(component);
        }
        node->EndLife();
        // Descendants get the flag as well, so that SetParent refuses them from now on and they
        // cannot become active again.
        node->disposing_ = true;
        node->inScene_ = false;
        node->parent_ = nullptr;
        node->children_.clear();
    }
    MarkLayoutChanged();
}

void Destroy(Ref<Node> node, float delay) {
    if (!node) return;
    if (delay > 0) {
        Routines::Start(node, DestroyAfter(node, delay));
    } else {
        World::DestroyLater(*node);
    }
}

void DestroyNow(Ref<Node> node) {
    if (node) World::DestroyNow(*node);
}

void DestroyChildren(Ref<Node> parent) {
    for (const Ref<Node>& child : parent->Children()) Destroy(child);
}

void DestroyComponent(Ref<Component> component) {
    if (component) World::DestroyLater(*component);
}

}  // namespace engine
