#pragma once

#include "engine/engine.h"

// Finding, describing, placing and removing the nodes of a scene.
namespace Vostrel::Utilities {

inline constexpr Vec3 VECTOR_1{1, 1, 1};
inline constexpr Vec3 VECTOR_0{0, 0, 0};

// From the node up: "Button < Canvas < ", or "Button (2) < Canvas (0) < ".
std::string RootNameGo(Ref<Node> go, bool includeIndex = true);
// The reverse of RootNameGo. Throws when the path or its root is missing.
Ref<Node> FindGameobject(std::string_view hierarchyPathFromRoot, bool includeIndex);
// Parents before children, until `visit` answers false; returns whether it got through.
bool TraverseDFS(Ref<Node> root, const std::function<bool(Ref<Node>)>& visit);
std::vector<Ref<Node>> GetDontDestroyOnLoadObjects();
Ref<Node> FirstChild(Ref<Node> go);
Ref<Node> LastChild(Ref<Node> go);
std::string LogGameobject(Ref<Node> go);
void LogRootNameGo(Ref<Node> go);

// These ignore a missing node.
void CheckAndActiveGo(Ref<Node> go, bool active);
using engine::Destroy;
void SafeDestroy(Ref<Node> go);
// One child a frame.
Routine DestroyAllChilds_CRT(Ref<Node> t);
// A copy beside the original, out of sight.
Ref<Node> InstantiateFarFromHome(Ref<Node> go);

// The parent's child of that name, made if it is missing.
Ref<Node> CreateRectTransformGo(std::string name, Ref<Node> parent);
void ResetRectTransform(Ref<Node> go);
void ExpandMaxRectTransform(Ref<Node> go);

// Insets from the parent's edges.
void SetLeft(Ref<Node> rect, float value);
void SetRight(Ref<Node> rect, float value);
void SetTop(Ref<Node> rect, float value);
void SetBottom(Ref<Node> rect, float value);
float GetLeft(Ref<Node> rect);
float GetRight(Ref<Node> rect);
float GetTop(Ref<Node> rect);
float GetBottom(Ref<Node> rect);

// These two ignore a missing node.
void SetAnchoredPos_X(Ref<Node> go, float value);
void SetAnchoredPos_Y(Ref<Node> go, float value);
void SetPos_X(Ref<Node> go, float value, bool isLocal);
void SetPos_Y(Ref<Node> go, float value, bool isLocal);
void SetPos_Z(Ref<Node> go, float value, bool isLocal);
// Divides its scale by its parent's.
void SetWorldScaleByParent(Ref<Node> t);

// The value's components, and the owner's where those are 0.
Vec2 MergeIfHasValue(Vec2 owner, Vec2 value);
Vec3 MergeIfHasValue(Vec3 owner, Vec3 value);
Vec3 ZeroZ(Vec3 vector, int z = 0);
bool HasAnyValue(Vec3 vector);

const std::string& ActiveScene();
bool IsScene(std::string_view name);
// False for a routine that is not running. Throws when there is no MonoManager.
bool StopCoroutineSafe(const RoutineHandle& routine);

}  // namespace Vostrel::Utilities
