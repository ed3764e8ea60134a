/*
 * A press hides the listed bubbles, then flips this icon's own from the state read beforehand.
 */
#include "level/goal/goal_description.h"

COMPONENT_FIELDS(GoalDescription, InforCurrent, InforOther);

void GoalDescription::OnPointerDown(const Pointer& /*pointer*/) {
    // Read before the loop, which may hide this very bubble: a second press would then open it
    // again.
    const bool wasShowing = InforCurrent->IsActiveInTree();
    for (const Ref<Node>& bubble : InforOther) bubble->SetActive(false);
    InforCurrent->SetActive(!wasShowing);
}
