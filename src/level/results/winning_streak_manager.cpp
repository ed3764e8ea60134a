/*
 * Keeps the streak in the common save data and looks its bonus up in the global table. With the
 * feature off, wins are not counted and bonuses are zero.
 */
#include "level/results/winning_streak_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

int BonusFor(int wins) {
    const std::vector<WinningStreakModel>& rows = GameConfigManager::Instance()->tableGlobal->winningStreakData;
    if (!WinningStreakManager::EnableFeature() || rows.empty()) return 0;
    // Relies on the last row having the highest winTime. With rows for 2 wins at 10 and 3 wins at
    // 20, a streak of 5 still earns 20, while a streak of 1 matches no row and earns 0.
    if (rows.back().winTime < wins) return rows.back().coinBonus;
    const WinningStreakModel* row = FindIf(rows, [wins](const auto& candidate) { return candidate.winTime == wins; });
    return row ? row->coinBonus : 0;
}

}  // namespace

bool WinningStreakManager::EnableFeature() {
    return GameConfigManager::Instance()->tableGlobal->enableWinningStreak == 1;
}

int WinningStreakManager::GetNumTimeWinning() {
    return EnableFeature() ? Common().GetInt(KeyCountWin) : 0;
}

void WinningStreakManager::CountWinning() {
    if (EnableFeature()) Common().SetInt(KeyCountWin, GetNumTimeWinning() + 1);
}

void WinningStreakManager::ResetStreak() {
    Common().SetInt(KeyCountWin, 0);
    // The shown percentage goes too, so the icon counts up afresh in the next streak.
    SetKeyCountAnim(0);
}

int WinningStreakManager::GetCurrentCoinBonus() {
    return BonusFor(GetNumTimeWinning());
}

int WinningStreakManager::GetNextCoinBonus() {
    return BonusFor(GetNumTimeWinning() + 1);
}

int WinningStreakManager::GetNumCoinBonus(int currentCoin) {
    coinGameWinBefore = currentCoin;
    // Integer division drops the fraction: 55 coins at 10 percent give 5.
    return currentCoin * GetCurrentCoinBonus() / 100;
}

int WinningStreakManager::GetCoinBonusBefore() {
    return Common().GetInt(KeyPlayAnimCount);
}

void WinningStreakManager::SetKeyCountAnim(int percent) {
    Common().SetInt(KeyPlayAnimCount, percent);
}
