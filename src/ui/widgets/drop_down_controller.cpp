/*
 * Enabling zeroes the scale at once, and a delayed call restores it and starts the slide from y
 * 120 to `dropDownPosY`.
 */
#include "ui/widgets/drop_down_controller.h"

#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(DropDownController, dropDownPosY);

void DropDownController::OnEnable() {
    node().SetLocalScale(0);
    UIUtils::DelayCall(1, Bind(&DropDownController::ShowAnim));
}

void DropDownController::ShowAnim() {
    // The banner may be gone by the time the delayed call arrives.
    if (!IsAlive()) return;
    node().SetLocalScale(1);
    node().SetLocalPosition({node().LocalPosition().x, 120});
    Tween::MoveLocalY(node(), dropDownPosY, 0.5f).SetEase(Ease::OutBack);
}

void DropDownController::HideAnim() {
    node().SetLocalScale(1);
    Tween::MoveLocalY(node(), 600, 1).SetEase(Ease::Linear);
}
