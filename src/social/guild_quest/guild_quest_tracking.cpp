/*
 * Turns gameplay reports into posts: an amount is written to its counter in the score shared
 * through GuildQuestManager, and then SendScore is called with the matching quest type. The write
 * must come first, because SendScore is handed the type and not the amount. Drinks only store
 * their count.
 */
#include "social/guild_quest/guild_quest_tracking.h"

#include "social/guild_quest/guild_quest_manager.h"

namespace {

// Each report replaces its counter: a post carries the amount of the report that caused it.
void Report(int GuildQuestScore::* counter, int amount, GuildQuestType type) {
    // The member pointer lets one helper serve several counters. Nothing checks that counter and
    // type belong together, so each caller must pass a matching pair.
    GuildQuestManager::guildQuestScore.*counter = amount;
    GuildQuestManager::SendScore(type);
}

}  // namespace

void GuildQuestTracking::TrackCoinEarned(int num) {
    Report(&GuildQuestScore::coinEarned, num, GuildQuestType::Coin_Earned);
}

void GuildQuestTracking::TrackCustomersServed(int num) {
    Report(&GuildQuestScore::customersServed, num, GuildQuestType::Customers_Served);
}

void GuildQuestTracking::TrackDishServed(int num) {
    Report(&GuildQuestScore::dishServed, num, GuildQuestType::Dish_Served);
}

void GuildQuestTracking::TrackStarWon(int num) {
    Report(&GuildQuestScore::starWon, num, GuildQuestType::Star_Won);
}

void GuildQuestTracking::TrackTipEarned(int num) {
    Report(&GuildQuestScore::tipEarned, num, GuildQuestType::Tips_Earned);
}

void GuildQuestTracking::TrackWinLevelWithoutBurning(int num) {
    Report(&GuildQuestScore::winLevelWithoutBurning, num, GuildQuestType::Win_Level_Without_Burning);
}

void GuildQuestTracking::TrackWinLevelWithoutTrash(int num) {
    Report(&GuildQuestScore::winLevelWithoutTrash, num, GuildQuestType::Win_Level_Without_Trash);
}

void GuildQuestTracking::TrackWinLevelWithoutCusLeft(int num) {
    Report(&GuildQuestScore::winLevelWithoutCusLeft, num, GuildQuestType::Win_Level_Without_Cus_Left);
}

// Takes no amount: every call reports one quest, and a second call writes 1 again rather than 2.
void GuildQuestTracking::TrackDailyQuestCompleted() {
    Report(&GuildQuestScore::dailyQuestCompleted, 1, GuildQuestType::Daily_Quest);
}

void GuildQuestTracking::TrackDrinkServed(int num) {
    GuildQuestManager::guildQuestScore.drinkServed = num;
}
