/*
 * Switches a toggle on or off through Change, which keeps the flag, the checkmark and the rest of
 * the group in step.
 */
#include "engine/ui/toggle.h"

namespace engine {

COMPONENT_FIELDS(ToggleGroup, allowNone);
COMPONENT_FIELDS(Toggle, isOn, Optional(checkmark));

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnWithoutNotify(bool on) {
    Change(on, false);
}

void Toggle::Fire() {
    const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>();
    // Where a group forbids none, a tap on the toggle that is on leaves it on, but still counts as
    // a button press below.
    if (!isOn || !group || group->allowNone) SetOn(!isOn);
    Button::Fire();
}

void Toggle::OnEnable() {
    Button::OnEnable();
    if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::Change(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    if (checkmark) checkmark->SetActive(on);
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on) {
        // The others go off first, so this toggle's own event finds them off.
        for (Toggle* other : group->node().GetComponentsInChildren<Toggle>(true)) {
            if (other && other != this) other->Change(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(on);
}

}  // namespace engine
