#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// Counts the levels won in a row, and gives the coin bonus, in percent, that the streak earns.
class WinningStreakManager {
public:
    static constexpr const char* KeyCountWin = "cw";
    static constexpr const char* KeyPlayAnimCount = "cpa";

    static bool EnableFeature();
    static int GetNumTimeWinning();
    static void CountWinning();
    static void ResetStreak();

    static int GetCurrentCoinBonus();
    static int GetNextCoinBonus();
    // The bonus in coins. It remembers `currentCoin` for GetCoinEarnBefore.
    static int GetNumCoinBonus(int currentCoin);
    static int GetCoinEarnBefore() { return coinGameWinBefore; }

    // The percentage that the streak icon counted up to last.
    static int GetCoinBonusBefore();
    static bool HasKeyCountAnim(int percent) { return percent == GetCoinBonusBefore(); }
    static void SetKeyCountAnim(int percent);

    static inline int coinGameWinBefore = 0;
    static inline const engine::FreshStart::Keep atLaunch{coinGameWinBefore};
};
