#pragma once

#include "engine/ui/control.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Raises `onClick` when any graphic on or under its node is tapped.
///
///     btnBuy->onClick.Add(this, &UIShop::OnClickBtnBuy);
class Button : public Control, public PressHandler {
    COMPONENT(Button, Control);

    Event<> onClick;
    /// How far it shrinks under the finger before it springs back; 1 for not at all. The motion is only drawn: the
    /// node's scale stays free for tweens. A button as large as a backdrop never moves.
    float pressScale = 0.9f;
    /// For listeners of `onAnyPress`: this button wants no tap sound.
    bool silent = false;

    /// Raised for each tap by the player on any button, after its own listeners.
    static Event<Button&> onAnyPress;

    /// Clicks it from code, even while it is hidden or not interactable.
    virtual void Fire();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace engine
