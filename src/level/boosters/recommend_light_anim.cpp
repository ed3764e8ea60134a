/*
 * Starts the node at 0.9 scale and tweens it to 1.05 and back at an even pace.
 */
#include "level/boosters/recommend_light_anim.h"

COMPONENT_FIELDS(RecommendLightAnim);

void RecommendLightAnim::Start() {
    node().SetLocalScale(0.9f);
    Tween::Scale(node(), 1.05f, 1).SetEase(Ease::Linear).SetPingPong(-1);
}
