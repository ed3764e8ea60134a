#pragma once

#include "engine/engine.h"

// Changes one coordinate of a node and leaves the others.
namespace TransformExtension {

void SetSizeWidth(Ref<Node> node, float x);
void SetSizeHeight(Ref<Node> node, float y);
void SetAnchorPosX(Ref<Node> node, float x);
void SetAnchorPosY(Ref<Node> node, float y);

// In the world.
void SetX(Ref<Node> node, float x);
void SetY(Ref<Node> node, float y);
void SetZ(Ref<Node> node, float z);
void SetPosition2D(Ref<Node> node, Vec2 point);

void SetLocalX(Ref<Node> node, float x);
void SetLocalY(Ref<Node> node, float y);
void SetLocalZ(Ref<Node> node, float z);
void MoveLocalX(Ref<Node> node, float delta);
void MoveLocalY(Ref<Node> node, float delta);
void MoveLocalZ(Ref<Node> node, float delta);
void MoveLocalXYZ(Ref<Node> node, float dx, float dy, float dz);
void SetLocalScaleX(Ref<Node> node, float x);
void SetLocalScaleY(Ref<Node> node, float y);

void SetColorAlpha(Ref<Graphic> graphic, float a);
// Points the node's up axis at the target, and turns it on by `angle`.
void LookAt2D(Ref<Node> node, Vec2 target, float angle = 0);
void LookAt2D(Ref<Node> node, Ref<Node> target, float angle = 0);

void Times(int count, const Action& action);
// The number, off at random by up to `delta`, or by up to that fraction of itself.
float Delta(float number, float delta);
float DeltaPercent(float number, float percent);

template <class List>
void Shuffle(List& list, std::optional<int> seed = std::nullopt) {
    (seed ? RandomGenerator(*seed) : RandomGenerator()).Shuffle(list);
}

}  // namespace TransformExtension
