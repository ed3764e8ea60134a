#include "quests/achievements/fx_reward_achievement.h"

#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_flight/reward_icon.h"

COMPONENT_FIELDS(FxRewardAchievement, txtValue, imgIcon, rise, seconds);

void FxRewardAchievement::Show(const GameRewardItem& item) {
    txtValue->SetText("+" + UIUtils::GetFormatRewardText(item));
    ShowRewardIcon(imgIcon, GameUtils::GetGameRewardItemSpriteName2(item));
    OnPlayEffect();
}

void FxRewardAchievement::OnPlayEffect() {
    motion.Kill();
    motion = Tween::MoveLocalY(node(), node().LocalPosition().y + rise, seconds)
                 .SetEase(Ease::OutQuad)
                 .SetRealTime()
                 .SetTarget(this)
                 .OnComplete(Bind([this] { Destroy(node()); }));
}
