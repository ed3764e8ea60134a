#pragma once

#include "engine/ui/button.h"

namespace engine {

/// Makes the toggles under its node exclusive.
class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component);

    /// Whether a tap on the toggle that is on turns it off, leaving none.
    bool allowNone = false;
};

/// A button that is on or off, and shows its `checkmark` node while on.
class Toggle : public Button {
    COMPONENT(Toggle, Button);

    Ref<Node> checkmark;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    void Fire() override;

protected:
    void OnEnable() override;

private:
    void Change(bool on, bool notify);

    bool isOn = false;
};

}  // namespace engine
