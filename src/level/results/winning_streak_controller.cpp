/*
 * Shows the bonus of the next win, counting up from zero when that percentage differs from the
 * stored one.
 */
#include "level/results/winning_streak_controller.h"

#include "level/results/winning_streak_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(WinningStreakController, groupStreak, txtCoinBonus);

void WinningStreakController::OnEnable() {
    const int bonus = WinningStreakManager::GetNextCoinBonus();
    groupStreak->SetActive(bonus > 0);
    if (bonus <= 0) return;
    if (WinningStreakManager::HasKeyCountAnim(bonus)) return txtCoinBonus->SetText(Format("{}%", bonus));

    txtCoinBonus->SetText("0%");
    // Stored before the delayed count begins, so enabling again with the same bonus shows it at
    // once.
    WinningStreakManager::SetKeyCountAnim(bonus);
    UIUtils::DelayCall(1, [bonus, label = txtCoinBonus] {
        UIUtils::OnPlayCountAnimation(0, bonus, 1, label, "", {}, "%");
    }).SetTarget(this);
}
