/*
 * Supplies what graphics share: a sorting override stored as given, and a default hit test against
 * the node's whole rectangle.
 */
#include "engine/render/graphic.h"

namespace engine {

COMPONENT_FIELDS(Graphic, color, material, takesTaps, sortingLayer, sortingOrder);

void Graphic::SetSorting(std::string layer, int order) {
    sortingLayer = std::move(layer);
    sortingOrder = order;
}

bool Graphic::Covers(Vec2 localPoint) const {
    return node().LocalRect().Contains(localPoint);
}

}  // namespace engine
