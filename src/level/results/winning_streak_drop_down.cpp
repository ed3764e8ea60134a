/*
 * Shows the streak's bonus on a sign: still after a win, dropping in with its bubble at the level
 * goal, and counting down to zero after a loss.
 */
#include "level/results/winning_streak_drop_down.h"

#include "level/results/winning_streak_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(WinningStreakDropDown, root, txtCoinBonus, bubbleInfor, btnInfor);

void WinningStreakDropDown::OnEnable() {
    // Enabling happens repeatedly; without the removal each tap would toggle the bubble several
    // times.
    btnInfor->onClick.RemoveAll(this);
    btnInfor->onClick.Add(this, &WinningStreakDropDown::ToggleBubble);
}

void WinningStreakDropDown::ShowEffectWin() {
    if (!WinningStreakManager::EnableFeature()) return SetActive(false);
    txtCoinBonus->SetText(Format("{}%", WinningStreakManager::GetNextCoinBonus()));
}

void WinningStreakDropDown::ShowEffectLevelGoal() {
    if (!WinningStreakManager::EnableFeature()) return;
    DropIn(WinningStreakManager::GetNextCoinBonus()).OnComplete(Bind(&WinningStreakDropDown::ToggleBubble));
}

void WinningStreakDropDown::ShowEffectLose() {
    if (!WinningStreakManager::EnableFeature()) return;
    // Reads the stored percentage, which ResetStreak sets to zero, so this has to run before the
    // reset.
    const int lost = WinningStreakManager::GetCoinBonusBefore();
    const Tween drop = DropIn(lost);
    if (lost <= 0) return;
    drop.OnComplete([lost, label = txtCoinBonus] {
        UIUtils::DelayCall(1, [=] { UIUtils::OnPlayCountAnimation(lost, 0, 1, label, "", {}, "%"); }).SetTarget(label);
    });
}

Tween WinningStreakDropDown::DropIn(int percent) {
    root->SetLocalPosition({0, 100});
    root->SetActive(true);
    txtCoinBonus->SetText(Format("{}%", percent));
    return Tween::MoveLocalY(root, 10, 0.5f).SetEase(Ease::OutBack).SetRealTime();
}

void WinningStreakDropDown::ToggleBubble() {
    // Without this, a bubble closed and reopened within 1.5 seconds would be hidden early by the
    // first timer.
    tweenHide.Kill();
    bubbleInfor->SetActive(!bubbleInfor->IsActiveSelf());
    if (!bubbleInfor->IsActiveSelf()) return;
    tweenHide = UIUtils::DelayCall(1.5f, [bubble = bubbleInfor] { bubble->SetActive(false); }).SetTarget(bubbleInfor);
}
