/*
 * Makes its node swell to 1.2 and shrink back, in an endless loop begun afresh at each enable.
 */
#include "level/boosters/recoment_boost_anim.h"

COMPONENT_FIELDS(RecomentBoostAnim);

void RecomentBoostAnim::OnEnable() {
    pulse.Kill();
    node().SetLocalScale(1);
    pulse = Tween::Sequence().Append(Tween::Scale(node(), 1.2f, 0.6f)).Append(Tween::Scale(node(), 1, 0.3f));
    pulse.SetLoops(-1).SetRealTime().SetTarget(this);
}
