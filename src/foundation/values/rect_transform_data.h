#pragma once

#include "foundation/values/value_records.h"

namespace Vostrel {

// A node's stored layout.
struct RectTransformData {
    Vector3Custom localPosition;
    // Less the distance between the anchors.
    Vector2Custom size;
    Vector3Custom scale;
    Vector3Custom rotation;
    Vector2Custom anchorMax;
    Vector2Custom anchorMin;
    Vector2Custom pivot;
    FIELDS(localPosition, size, scale, rotation, anchorMax, anchorMin, pivot);

    void ApplyToGo(Ref<Node> go) const;
    // A stored 0 keeps what the node has.
    void ApplyToGoIfHasValue(Ref<Node> go) const;
    std::string ToString() const;
};

}  // namespace Vostrel
