/*
 * Hands both fields to the Graphic once; later changes do not reach it.
 */
#include "foundation/components/sorting_layer.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(SortingLayer, sortingLayerName, sortingOrder);

void SortingLayer::Start() {
    GetComponent<Graphic>()->SetSorting(sortingLayerName, sortingOrder);
}

}  // namespace Qavi::Tools
