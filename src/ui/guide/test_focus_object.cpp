/*
 * Asks the focus overlay, as it wakes, for one focus at its node's position.
 */
#include "ui/guide/test_focus_object.h"

COMPONENT_FIELDS(TestFocusObject, focusType, size, handAnim);

void TestFocusObject::Awake() {
    UIFocusHelper::Instance()->AddOneFocus(
        {.type = focusType, .center = node().Position(), .size = size, .isShowImage = true, .handIndex = handAnim});
}
