#pragma once

#include "engine/engine.h"

// Copies a node or a component's node, and gives nothing for nothing.
namespace TemplateInstantiate {

template <class T>
Ref<T> Instantiate(Ref<T> original) {
    return original ? engine::Instantiate(original) : nullptr;
}

template <class T>
Ref<T> Instantiate(Ref<T> original, Vec2 localPosition, float localRotation) {
    const Ref<T> copy = TemplateInstantiate::Instantiate(original);
    if (!copy) return nullptr;
    Ref<Node> node;
    if constexpr (std::is_same_v<T, Node>) {
        node = copy;
    } else {
        node = copy->node();
    }
    node->SetLocalPosition(localPosition);
    node->SetLocalRotation(localRotation);
    return copy;
}

}  // namespace TemplateInstantiate
