/*
 * Counts presses and runs the matching action once the pause after the last one exceeds DISTANCE.
 */
#include "foundation/input/pointer_down_handler.h"

#include "foundation/utilities/collections.h"

namespace Vostrel {

COMPONENT_FIELDS(PointerDownHandler);

void PointerDownHandler::AddAction(int clickNumber, Action action) {
    if (clickNumber < 0 || !action) return;
    // The earlier action is captured before it is replaced, so actions run in the order they were
    // added.
    onClicks_[clickNumber] = [earlier = GetAction(clickNumber), action] {
        earlier();
        action();
    };
}

Action PointerDownHandler::GetAction(int clickNumber) const {
    return Utilities::TryGetFromDictionary(onClicks_, clickNumber);
}

void PointerDownHandler::OnPointerDown(const Pointer&) {
    ++count_;
    lastClickTick_ = Clock::RealTime();
    GetAction(0)();
}

void PointerDownHandler::Update() {
    // The count is reset before the action runs, so a new series starts from zero.
    if (count_ > 0 && Clock::RealTime() - lastClickTick_ > DISTANCE) GetAction(std::exchange(count_, 0))();
}

}  // namespace Vostrel
