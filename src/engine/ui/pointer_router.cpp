/*
 * Turns finger positions into presses, clicks, holds, drags and hovers for the components of
 * nodes. Down picks the node to press and the node to drag by climbing from the one under the
 * finger, and later calls keep to these. Move may begin a drag, which ends the press of a
 * different node, and Finish closes both on a lift or a cancel. The state is kept by finger id,
 * and holds come only from calls to RaiseDueHolds.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

// In layout pixels: enough that a hurried tap on a list's button is still a tap.
constexpr float kDragThreshold = 14;
constexpr double kHoldSeconds = 0.5;

bool IsWilling(const PressHandler& handler) {
    return handler.TakesPresses();
}
bool IsWilling(const DragHandler& handler) {
    return handler.TakesDrags();
}
bool IsWilling(const HoverHandler&) {
    return true;
}
bool IsWilling(const WheelHandler&) {
    return true;
}

template <class Handler>
Handler* AsHandler(Component* component) {
    // A cross cast, since the handler interfaces do not derive from Component.
    auto* handler = dynamic_cast<Handler*>(component);
    return handler && component->IsActiveAndEnabled() && IsWilling(*handler) ? handler : nullptr;
}

template <class Handler>
Node* HandlerNode(Node* from) {
    for (Node* node = from; node; node = node->Parent()) {
        for (const Shared<Component>& component : node->Components()) {
            if (AsHandler<Handler>(component)) return node;
        }
    }
    return nullptr;
}

// Each component is checked as its turn comes, so one that an earlier handler disabled gets
// nothing.
template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*gesture)(Parameter), const Argument& argument) {
    if (!node) return;
    // A copy, because a handler may add components or destroy the node.
    for (const Shared<Component>& component : std::vector(node->Components())) {
        if (Handler* handler = AsHandler<Handler>(component)) Guarded("input", [&] { (handler->*gesture)(argument); });
    }
}

}  // namespace

PointerRouter::Finger& PointerRouter::Track(int id, Vec2 position) {
    Finger& finger = fingers_[id];
    finger.pointer.id = id;
    // Zero unless the finger was already down, so that a new press does not report a jump from an
    // old place.
    finger.pointer.delta = finger.down ? position - finger.pointer.position : Vec2{};
    finger.pointer.position = position;
    return finger;
}

void PointerRouter::Down(int id, Vec2 position) {
    Finger& finger = Track(id, position);
    // A second down without an up ends the first press without a click.
    if (finger.down) Finish(finger, false);
    const Ref<Node> hit = Input::NodeAt(position);
    finger.pointer.pressPosition = position;
    finger.down = finger.mayHold = true;
    finger.downAt = Clock::UnscaledTime();
    finger.pressed = HandlerNode<PressHandler>(hit);
    finger.dragged = HandlerNode<DragHandler>(hit);

    InputField* editing = InputField::Focused();
    // Ends the edit before the press is sent, so onEndEdit comes ahead of what the pressed node
    // does. A tap on the field itself keeps it focused.
    if (editing && &editing->node() != finger.pressed.Get()) editing->Unfocus();
    Hover(finger, hit);
    Send(finger.pressed, &PressHandler::OnPointerDown, finger.pointer);
    Send(finger.dragged, &DragHandler::OnDragReady, finger.pointer);
}

void PointerRouter::Move(int id, Vec2 position) {
    Finger& finger = Track(id, position);
    // A mouse hovers without a button held; other fingers hover only while down.
    if (finger.down || id == Input::kMouse) Hover(finger, Input::NodeAt(position));
    if (!finger.down) return;

    // Measured from where the press began, in screen pixels: 28 at a layout scale of 2. Once past
    // it, the hold is lost even if the finger returns.
    if (Distance(position, finger.pointer.pressPosition) > kDragThreshold * Screen::LayoutScale()) {
        finger.mayHold = false;
        if (finger.dragged && !finger.pointer.dragging) BeginDrag(finger);
    }
    if (finger.pointer.dragging) Send(finger.dragged, &DragHandler::OnDrag, finger.pointer);
}

void PointerRouter::Up(int id, Vec2 position) {
    Finger& finger = Track(id, position);
    if (finger.down) Finish(finger, true);
    // The mouse still points somewhere after its button is released, so its entry and hover stay.
    if (id == Input::kMouse) return;
    Hover(finger, nullptr);
    fingers_.erase(id);
}

void PointerRouter::CancelAll() {
    for (auto& [id, finger] : fingers_) {
        if (finger.down) Finish(finger, false);
        Hover(finger, nullptr);
    }
    fingers_.clear();
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
    Send(HandlerNode<WheelHandler>(Input::NodeAt(position)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::RaiseDueHolds() {
    for (auto& [id, finger] : fingers_) {
        if (!finger.mayHold || Clock::UnscaledTime() - finger.downAt < kHoldSeconds) continue;
        // Cleared before sending, so that a press gives at most one hold.
        finger.mayHold = false;
        Send(finger.pressed, &PressHandler::OnPointerHold, finger.pointer);
    }
}

// Compares the old and new chains from the node up to the root, and sends exits before enters.
// Going from one child of a panel to another reaches both children but not the panel, which is in
// both chains.
void PointerRouter::Hover(Finger& finger, Node* hit) {
    std::vector<Ref<Node>> now;
    for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
    const std::vector<Ref<Node>> before = std::exchange(finger.hovered, now);
    const auto lacks = [](const std::vector<Ref<Node>>& nodes, Node* node) {
        return std::ranges::find(nodes, node, &Ref<Node>::Get) == nodes.end();
    };
    for (Node* node : before) {
        if (lacks(now, node)) Send(node, &HoverHandler::OnPointerExit, finger.pointer);
    }
    for (Node* node : now) {
        if (lacks(before, node)) Send(node, &HoverHandler::OnPointerEnter, finger.pointer);
    }
}

void PointerRouter::BeginDrag(Finger& finger) {
    finger.pointer.dragging = true;
    // A different node loses its press here and so gets no click. A node that is both pressed and
    // dragged keeps it until the lift.
    if (finger.pressed.Get() != finger.dragged.Get()) {
        Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.pointer);
    }
    Send(finger.dragged, &DragHandler::OnBeginDrag, finger.pointer);
}

void PointerRouter::Finish(Finger& finger, bool click) {
    // The finger is reset before any handler runs; the copied pointer still says whether it was
    // dragging.
    const Ref<Node> pressed = std::exchange(finger.pressed, nullptr);
    const Ref<Node> dragged = std::exchange(finger.dragged, nullptr);
    const Pointer pointer = finger.pointer;
    finger.down = finger.mayHold = finger.pointer.dragging = false;

    // Decided before the up is sent, because that handler may move or hide what lies under the
    // finger.
    click = click && pressed && HandlerNode<PressHandler>(Input::NodeAt(pointer.position)) == pressed.Get();
    Send(pressed, &PressHandler::OnPointerUp, pointer);
    if (click) Send(pressed, &PressHandler::OnPointerClick, pointer);
    if (pointer.dragging) Send(dragged, &DragHandler::OnEndDrag, pointer);
}

}  // namespace engine
