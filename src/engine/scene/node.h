#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Node;

// A node's lists come from the pooled memory: a window makes two for each of its nodes at once.
using NodeList = std::vector<Shared<Node>, PooledAllocator<Shared<Node>>>;
using ComponentList = std::vector<Shared<Component>, PooledAllocator<Shared<Component>>>;

// An object of the scene: a rectangle placed in its parent's, which owns components and children. y points up.
class Node final : public Object {
public:
    // An active node of 100 by 100; without a parent it is a root of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    // A root that is in no scene and never active, so that none of its hooks run: what templates are kept as.
    static Shared<Node> CreateDetached(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);

    // --- The tree ---

    Ref<Node> Parent() const { return parent_; }
    Ref<Node> Root();
    // Becomes the last child. The node keeps its local values, unless it is asked to stay where it is in the world.
    void SetParent(Ref<Node> parent, bool keepWorldPlace = false);
    // True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws for an index out of range.
    Ref<Node> Child(int index) const;
    // A copy, so the tree may change during a loop over it.
    std::vector<Ref<Node>> Children() const;
    const NodeList& ChildList() const { return children_; }
    // A child by name, or a descendant by "a/b/c"; empty when there is none. Inactive nodes are found too.
    Ref<Node> Find(std::string_view path) const;
    // The nearest descendant of that name, at any depth.
    Ref<Node> FindDeep(std::string_view name) const;

    // Indices count inactive children, and are clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- Components ---

    template <class T>
    Ref<T> AddComponent() {
        const Shared<T> component = Make<T>();
        Attach(component.Get());
        return component;
    }
    void Attach(Shared<Component> component);
    const ComponentList& Components() const { return components_; }

    // T may be an interface that is no Component.
    template <class T>
    T* FindComponent() const {
        return static_cast<T*>(Search(Cast<T>, Scope::Self));
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        T* found = FindComponent<T>();
        return found ? Ref<T>(found) : AddComponent<T>();
    }
    // These begin with the node itself.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(Search(Cast<T>, Scope::Ancestors));
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(Cast<T>, includeInactive ? Scope::Subtree : Scope::ActiveSubtree));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (void* match : SearchAll(Cast<T>, includeInactive ? Scope::Subtree : Scope::ActiveSubtree)) {
            found.emplace_back(static_cast<T*>(match));
        }
        return found;
    }

    // --- The rectangle. Anchors and pivot are fractions; (0, 0) is bottom left. ---

    Vec2 AnchorMin() const { return place_.anchorMin; }
    Vec2 AnchorMax() const { return place_.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return place_.pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return place_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { place_.anchoredPosition = position; }
    // The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return place_.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The corners' distances from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Covers the parent exactly.
    void Stretch();

    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Whether a template or code ever set the size, so that a graphic may otherwise take its natural one.
    bool HasExplicitSize() const { return place_.explicitSize; }
    // In the node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // --- Position, scale and turn. Degrees run anticlockwise. ---

    // The pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // The pivot in the world, which is 10 units high with its origin at the screen's centre.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 LocalScale() const { return place_.scale; }
    void SetLocalScale(Vec2 scale) { place_.scale = scale; }
    void SetLocalScale(float scale) { place_.scale = {scale, scale}; }
    Vec2 WorldScale() const;
    float LocalRotation() const { return place_.rotation; }
    void SetLocalRotation(float degrees) { place_.rotation = degrees; }
    float Rotation() const;
    void SetRotation(float degrees);
    // Depth is only kept for code that reads it back: it changes neither drawing nor taps.
    float LocalZ() const { return place_.z; }
    void SetLocalZ(float z) { place_.z = z; }

    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Apply(point); }

    // Grows whenever a size, an anchor, a child list or an active flag changes, so that layout can skip quiet frames.
    static std::uint64_t LayoutRevision();
    static void MarkLayoutChanged();

private:
    friend class Component;
    friend class Cloner;
    friend class World;

    struct Place {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100, 100};
        Vec2 scale{1, 1};
        float rotation = 0;
        float z = 0;
        bool explicitSize = false;
    };

    enum class Scope { Self, Ancestors, ActiveSubtree, Subtree };
    using Caster = void* (*)(Component*);
    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    void* Search(Caster cast, Scope scope) const;
    std::vector<void*> SearchAll(Caster cast, Scope scope) const;

    NodeList* Siblings() const;
    Vec2 AnchorPoint() const;
    void RefreshActive();
    void PropagateActive(std::vector<Shared<Component>>& affected);
    void Dispose();

    std::string name_;
    Node* parent_ = nullptr;
    NodeList children_;
    ComponentList components_;
    Place place_;
    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool inScene_ = false;
    bool persistent_ = false;
    bool disposing_ = false;
};

// Copies a subtree; references inside it point into the copy. Without a parent the copy is a root of the scene.
// Its hooks run before this returns, if it is active.
Ref<Node> Instantiate(const Node& original, Ref<Node> parent = nullptr);
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = nullptr);
Ref<Component> InstantiateComponent(const Component& original, Ref<Node> parent);

// Copies the component's node, and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = nullptr) {
    return InstantiateComponent(*original, parent).template As<T>();
}

// Destroys a node with its subtree at the end of the frame, or after that much game time. An empty Ref is ignored.
void Destroy(Ref<Node> node, float delay = 0);
void DestroyNow(Ref<Node> node);
void DestroyChildren(Ref<Node> parent);
// Takes one component off its node at the end of the frame.
void DestroyComponent(Ref<Component> component);

}  // namespace engine
