#pragma once

#include "engine/engine.h"

namespace UIExtension {

// Stretches it along its parent's bottom edge.
inline void StretchRectTransformObject(Ref<Node> rect) {
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
}

inline Vec2 GetSize(Ref<Node> rect) {
    return rect->Size();
}

}  // namespace UIExtension
