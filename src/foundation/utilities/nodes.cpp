/*
 * Works on scene nodes through references and keeps no state between calls. A node's path is its
 * names joined from the node up to its root, and the search goes the other way: it takes the
 * root's name out of the path, finds that node, then walks down, rebuilding each node's path until
 * one matches. The layout helpers write through the node's offsets, and the rest are small guards
 * around engine calls.
 */
#include "foundation/utilities/nodes.h"

#include "engine/scene/world.h"
#include "foundation/extensions/transform_extension.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/utilities/console.h"

namespace Vostrel::Utilities {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

// Zero stands for "not given", so a merge can never set a component to 0.
float Merged(float owner, float value) {
    return value != 0 ? value : owner;
}

std::string RootNameIn(std::string_view path, bool includeIndex) {
    if (path.empty()) throw Error("root path null");
    // The path runs upwards, so the root is the last piece that is not blank. "Button (2) < Canvas
    // (0) < " ends in a blank piece, which is passed over, and gives "Canvas".
    const std::vector<std::string> pieces = Strings::Split(path, '<', Strings::Empties::Drop);
    const auto root = std::find_if_not(pieces.rbegin(), pieces.rend(), Strings::IsBlank);
    if (root == pieces.rend()) throw Error(Format("path arr null when split: {}", path));
    // The last " (" is cut, not the first, so a root named "Box (1)" and written as "Box (1) (0)"
    // keeps its own brackets.
    return Strings::Trim(includeIndex ? root->substr(0, root->rfind(" (")) : *root);
}

}  // namespace

std::string RootNameGo(Ref<Node> go, bool includeIndex) {
    std::string path;
    // The index is the place among siblings, so a path with indices stops matching once the
    // siblings are reordered.
    for (; go; go = go->Parent()) path += go->Name() + (includeIndex ? Format(" ({0}) < ", go->SiblingIndex()) : " < ");
    return path;
}

// Gives null when the root exists but no node below it has this path. Without indices, siblings of
// the same name share a path and the first one in the walk wins. `includeIndex` must be the value
// the path was written with.
Ref<Node> FindGameobject(std::string_view hierarchyPathFromRoot, bool includeIndex) {
    const std::string rootName = RootNameIn(hierarchyPathFromRoot, includeIndex);
    const Ref<Node> root = Scenes::FindNode(rootName);
    if (!root) throw Error("cant found go: " + rootName);

    // Paths are built with " < " at the end, so both sides are trimmed before they are compared.
    const std::string wanted = Strings::Trim(hierarchyPathFromRoot);
    Ref<Node> found;
    TraverseDFS(root, [&](Ref<Node> node) {
        if (Strings::Trim(RootNameGo(node, includeIndex)) == wanted) found = node;
        // False ends the whole walk at the first match.
        return !found;
    });
    return found;
}

bool TraverseDFS(Ref<Node> root, const std::function<bool(Ref<Node>)>& visit) {
    // A false from `visit` skips the node's children, and passes up through each level so that no
    // later sibling is visited either.
    return visit(root) && AllOf(root->Children(), [&](Ref<Node> child) { return TraverseDFS(child, visit); });
}

std::vector<Ref<Node>> GetDontDestroyOnLoadObjects() {
    std::vector<Ref<Node>> persistent;
    for (const Shared<Node>& root : Scenes::Roots()) {
        if (World::IsPersistent(*root)) persistent.emplace_back(root);
    }
    return persistent;
}

Ref<Node> FirstChild(Ref<Node> go) {
    return go->ChildCount() > 0 ? go->Child(0) : nullptr;
}

Ref<Node> LastChild(Ref<Node> go) {
    return go->ChildCount() > 0 ? go->Child(go->ChildCount() - 1) : nullptr;
}

std::string LogGameobject(Ref<Node> go) {
    if (!go) return "null";
    // Turns each value into text by way of LogItem's conversions.
    const auto text = [](const LogItem& item) { return item.text; };
    return Format(
        "name: {0}, scale: {1}, rotation: {2}, local pos: {3}, world pos: {4}, active: {5}, active in hier: {6}, "
        "lossy scale: {7}, root path: {8}",
        go->Name(), text(go->LocalScale()), text(Vec3(0, 0, go->Rotation())), text(go->LocalPosition()),
        text(go->Position()), text(go->IsActiveSelf()), text(go->IsActiveInTree()), text(go->WorldScale()),
        RootNameGo(go, true));
}

void LogRootNameGo(Ref<Node> go) {
    Log(RootNameGo(go, true));
}

void CheckAndActiveGo(Ref<Node> go, bool active) {
    // Compares the node's own switch, not whether it is active in the tree: a node that is on
    // under a parent that is off is left alone.
    if (go && go->IsActiveSelf() != active) go->SetActive(active);
}

void SafeDestroy(Ref<Node> go) {
    Destroy(go);
}

Routine DestroyAllChilds_CRT(Ref<Node> t) {
    // Tested again after each wait, because the node or its children may have changed in the
    // meantime.
    while (t && t->ChildCount() > 0) {
        Destroy(t->Child(0));
        co_await NextFrame();
    }
}

Ref<Node> InstantiateFarFromHome(Ref<Node> go) {
    const Ref<Node> copy = Instantiate(go, go->Parent());
    copy->SetPosition({100, 100});
    copy->SetRotation(0);
    return copy;
}

Ref<Node> CreateRectTransformGo(std::string name, Ref<Node> parent) {
    if (!parent) {
        LogError("(CreateRectTransformGo) Parent is null!");
        return nullptr;
    }
    const Ref<Node> found = parent->Find(name);
    // Calling it again with the same name gives the same node. The name is moved only here, after
    // the search has used it.
    return found ? found : Node::Create(std::move(name), parent);
}

void ResetRectTransform(Ref<Node> go) {
    go->SetAnchors(kMiddle, kMiddle);
    go->SetPivot(kMiddle);
    go->SetSizeDelta({100, 100});
    go->SetLocalPosition({});
    go->SetLocalZ(0);
    go->SetLocalScale(1);
    go->SetLocalRotation(0);
}

void ExpandMaxRectTransform(Ref<Node> go) {
    // The reset comes first, since it writes the anchors, size and position that the stretch is to
    // settle.
    ResetRectTransform(go);
    go->Stretch();
}

// SetOffsets writes both corners at once, so each of these four setters passes the other three
// values back unchanged.
void SetLeft(Ref<Node> rect, float value) {
    rect->SetOffsets({value, rect->OffsetMin().y}, rect->OffsetMax());
}

// Right and top insets are stored with the sign turned: an inset of 20 is kept as -20, and
// GetRight turns it back to 20.
void SetRight(Ref<Node> rect, float value) {
    rect->SetOffsets(rect->OffsetMin(), {-value, rect->OffsetMax().y});
}

void SetTop(Ref<Node> rect, float value) {
    rect->SetOffsets(rect->OffsetMin(), {rect->OffsetMax().x, -value});
}

void SetBottom(Ref<Node> rect, float value) {
    rect->SetOffsets({rect->OffsetMin().x, value}, rect->OffsetMax());
}

float GetLeft(Ref<Node> rect) {
    return rect->OffsetMin().x;
}

float GetRight(Ref<Node> rect) {
    return -rect->OffsetMax().x;
}

float GetTop(Ref<Node> rect) {
    return -rect->OffsetMax().y;
}

float GetBottom(Ref<Node> rect) {
    return rect->OffsetMin().y;
}

void SetAnchoredPos_X(Ref<Node> go, float value) {
    if (go) TransformExtension::SetAnchorPosX(go, value);
}

void SetAnchoredPos_Y(Ref<Node> go, float value) {
    if (go) TransformExtension::SetAnchorPosY(go, value);
}

// Picks the setter first and then calls it. Unlike the anchored pair, it does not test the node.
void SetPos_X(Ref<Node> go, float value, bool isLocal) {
    (isLocal ? TransformExtension::SetLocalX : TransformExtension::SetX)(go, value);
}

void SetPos_Y(Ref<Node> go, float value, bool isLocal) {
    (isLocal ? TransformExtension::SetLocalY : TransformExtension::SetY)(go, value);
}

void SetPos_Z(Ref<Node> go, float value, bool isLocal) {
    (isLocal ? TransformExtension::SetLocalZ : TransformExtension::SetZ)(go, value);
}

// Needs a parent whose scale is not 0. A scale of 1 under a parent of 2 becomes 0.5, and a second
// call would make it 0.25, so call it once for each placing.
void SetWorldScaleByParent(Ref<Node> t) {
    t->SetLocalScale(t->LocalScale() / t->Parent()->LocalScale());
}

Vec2 MergeIfHasValue(Vec2 owner, Vec2 value) {
    return {Merged(owner.x, value.x), Merged(owner.y, value.y)};
}

Vec3 MergeIfHasValue(Vec3 owner, Vec3 value) {
    return {Merged(owner.x, value.x), Merged(owner.y, value.y), Merged(owner.z, value.z)};
}

Vec3 ZeroZ(Vec3 vector, int z) {
    return {vector.x, vector.y, static_cast<float>(z)};
}

bool HasAnyValue(Vec3 vector) {
    return vector.x != 0 || vector.y != 0 || vector.z != 0;
}

const std::string& ActiveScene() {
    return Scenes::ActiveName();
}

bool IsScene(std::string_view name) {
    return ActiveScene() == name;
}

bool StopCoroutineSafe(const RoutineHandle& routine) {
    // Tested before the manager, so a routine that has ended gives false even when no manager
    // exists.
    if (!routine.IsRunning()) return false;
    if (!MonoManager::IsInstanced()) throw Error("need an instance of mono manager!");
    routine.Stop();
    return true;
}

}  // namespace Vostrel::Utilities
