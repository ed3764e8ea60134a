/*
 * Lifts its node by kRise in real time, whatever the game's time scale, and destroys the node on
 * arrival.
 */
#include "quests/achievements/fx_reward_achievement.h"

COMPONENT_FIELDS(FxRewardAchievement);

void FxRewardAchievement::OnPlayEffect() {
    motion.Kill();
    motion = Tween::MoveLocalY(node(), node().LocalPosition().y + kRise, kSeconds)
                 .SetEase(Ease::OutQuad)
                 .SetRealTime()
                 .SetTarget(this)
                 .OnComplete(Bind([this] { Destroy(node()); }));
}
