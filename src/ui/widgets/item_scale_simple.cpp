/*
 * RunFx hides the node and keeps the delayed pop in `tween`, so that a repeated call or an earlier
 * enable can kill it.
 */
#include "ui/widgets/item_scale_simple.h"

#include "ui/facade/ui_utils.h"

namespace EventCT {

COMPONENT_FIELDS(ItemScaleSimple);

void ItemScaleSimple::RunFx(float timeDelayShow) {
    SetActive(false);
    tween.Kill();
    const Action pop = Bind([this] {
        SetActive(true);
        Tween::Sequence().Append(Tween::Scale(node(), 1.15f, 0.35f)).Append(Tween::Scale(node(), 1, 0.2f));
    });
    tween = UIUtils::DelayCall(timeDelayShow, pop).SetTarget(this);
}

}  // namespace EventCT
