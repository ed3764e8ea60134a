/*
 * Shows a quantity on a label that rises while its icon and text fade, and destroys its own node
 * when the rise ends.
 */
#include "events/lollipop/fx_lollipop.h"

COMPONENT_FIELDS(FxLollipop, txtNumber, iconLollipop, timeFly);

void FxLollipop::StartMove(int number) {
    txtNumber->SetText(Format("x{}", number));
    move = Tween::MoveLocalY(node(), 150, timeFly).OnComplete(Bind([this] { Destroy(node()); })).SetTarget(this);
    fadeIcon = Tween::Fade(iconLollipop, 0, timeFly).SetTarget(this);
    fadeText = Tween::Fade(txtNumber, 0, timeFly).SetTarget(this);
}

void FxLollipop::OnDestroy() {
    // A tween left running would go on writing to a destroyed node.
    move.Kill();
    fadeIcon.Kill();
    fadeText.Kill();
    Base::OnDestroy();
}
