/*
 * Moves a stored layout onto a node. Both public ways share the template Apply and differ only in
 * the function that picks between the node's present value and the stored one.
 */
#include "foundation/values/rect_transform_data.h"

#include "foundation/utilities/console.h"
#include "foundation/utilities/nodes.h"

namespace Vostrel {
namespace {

// `pick` chooses between the node's present value and the stored one.
template <class Pick>
void Apply(const RectTransformData& data, Ref<Node> go, Pick pick) {
    // Without a node nothing is applied and the call ends with a log entry.
    if (!go) return Log::Error("GO is null");
    go->SetAnchors(pick(go->AnchorMin(), data.anchorMin.GetValue()), pick(go->AnchorMax(), data.anchorMax.GetValue()));
    go->SetPivot(pick(go->Pivot(), data.pivot.GetValue()));
    // The node keeps z apart from its position, so the two are joined for `pick` and then set one
    // by one.
    const Vec3 position = pick(Vec3(go->LocalPosition(), go->LocalZ()), data.localPosition.GetValue());
    go->SetLocalPosition(position);
    go->SetLocalZ(position.z);
    go->SetLocalScale(pick(go->LocalScale(), Vec2{data.scale.x, data.scale.y}));
    // Only the z angle reaches the node; a stored x or y angle is dropped.
    go->SetRotation(pick(Vec3(0, 0, go->Rotation()), data.rotation.GetValue()).z);
    go->SetSizeDelta(pick(go->SizeDelta(), data.size.GetValue()));
}

}  // namespace

// Zeros are written too, so a record that gives no scale sets the node's scale to 0.
void RectTransformData::ApplyToGo(Ref<Node> go) const {
    Apply(*this, go, [](auto, auto stored) { return stored; });
}

void RectTransformData::ApplyToGoIfHasValue(Ref<Node> go) const {
    Apply(*this, go, [](auto present, auto stored) { return Utilities::MergeIfHasValue(present, stored); });
}

std::string RectTransformData::ToString() const {
    return Utilities::CreateLogContent(localPosition.GetValue(), size, scale.GetValue(), rotation.GetValue(), anchorMax,
                                       anchorMin, pivot);
}

}  // namespace Vostrel
