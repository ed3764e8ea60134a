/*
 * Turns a finished drag into a tab change by passing the direction from press to release to the
 * open shop, if any.
 */
#include "shop/store/store_gesture_controller.h"

#include "shop/store/store_controller.h"

COMPONENT_FIELDS(StoreGestureController);

void StoreGestureController::OnEndDrag(const Pointer& pointer) {
    const Ref<StoreController> store = StoreController::Instance();
    if (!store) return;
    store->MoveBySwipeGesture(StoreController::DirectionOf((pointer.position - pointer.pressPosition).Normalized()));
}
