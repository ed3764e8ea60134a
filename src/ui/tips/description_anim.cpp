/*
 * Each enabling starts a sequence that scales the node to 1.1, then 0.9, then back to 1, at 0.2
 * seconds a step.
 */
#include "ui/tips/description_anim.h"

COMPONENT_FIELDS(DescriptionAnim);

void DescriptionAnim::OnEnable() {
    const Tween pop = Tween::Sequence().SetTarget(this);
    for (float scale : {1.1f, 0.9f, 1.f}) pop.Append(Tween::Scale(node(), scale, 0.2f).SetEase(Ease::OutBack));
}
