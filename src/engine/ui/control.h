#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Graphic;

/// What buttons, toggles, sliders and input fields share. A disabled control is as if absent: it looks the same and its
/// taps go to a handler further up. One that is not interactable turns grey and swallows them.
class Control : public Component {
    COMPONENT(Control, Component);

    /// Turn it off for a control that has its own look for being unavailable.
    bool greyWhenLocked = true;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled, interactable, and under no canvas group that forbids it.
    bool RespondsToInput() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGrey(bool grey);

    bool interactable = true;
    std::vector<Ref<Graphic>> greyed_;
};

}  // namespace engine
