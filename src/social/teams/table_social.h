/*
 * Holds the tunable numbers and reward lists of teams, tied to the JSON table named in
 * `TABLE_NAME`. Team screens read it through the config manager's `tableSocial`.
 */
#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The sizes, prices, waits and rewards of teams. Waits are in seconds.
struct TableSocial : ObjectTable<TableSocial> {
    static constexpr const char* TABLE_NAME = "table_social.json";

    // The right-hand side of the "members/limit" text, and the count at which the detail window
    // turns a join away.
    int totalMemberInTeam = 50;
    int minLevelJoinTeam = 20;
    int helpCoinRewards = 100;
    int helpBoostCoinRewards = 200;
    int restaurantUnlockRewards = 200;
    int costGemCreateTeam = 10;
    int timeBlockChatMsg = 5;
    // The defaults of these three agree: 3 times 200 coins makes 600.
    int helpCoinAmountTotal = 600;
    int helpCoinAmount = 200;
    int helpCoinTimes = 3;
    int helpHeartTimes = 3;
    int levelWinAutoInvitePopup = 1;
    int speedUpRequestGemCost = 19;
    int speedUpRequestTimeHeart = 3600;
    int speedUpRequestTimeCoin = 3600;
    int speedUpCostHeartTimeSecs = 900;
    int speedUpCostHeartRate = 1;
    int speedUpCostCoinTimeSecs = 900;
    int speedUpCostCoinRate = 1;
    // Both lists start empty, so unlike the numbers above they have no built-in value to fall back
    // on.
    std::vector<GameRewardItem> rewardHelpCoin;
    std::vector<GameRewardItem> rewardJoinTeam;
    // Counted in days, as is the next one, unlike the waits above.
    int auto_popup_interval_day = 7;
    int auto_popup_after_unlock_day = 1;
    int auto_popup_invite_win_count = 1;
    FIELDS(totalMemberInTeam, minLevelJoinTeam, helpCoinRewards, helpBoostCoinRewards, restaurantUnlockRewards,
           costGemCreateTeam, timeBlockChatMsg, helpCoinAmountTotal, helpCoinAmount, helpCoinTimes, helpHeartTimes,
           levelWinAutoInvitePopup, speedUpRequestGemCost, speedUpRequestTimeHeart, speedUpRequestTimeCoin,
           speedUpCostHeartTimeSecs, speedUpCostHeartRate, speedUpCostCoinTimeSecs, speedUpCostCoinRate, rewardHelpCoin,
           rewardJoinTeam, auto_popup_interval_day, auto_popup_after_unlock_day, auto_popup_invite_win_count);
};
