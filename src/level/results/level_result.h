#pragma once

#include "data/config/level_configure.h"
#include "engine/engine.h"
#include "kitchen/level_data/gameplay_data_row.h"

enum class EVENT_NAME;

// What the win and lose screens both need to know of the level that has just ended.
namespace LevelResult {

// A replay goes by its own number, at the replay tier.
LevelConfigure PlayedLevel();
// A blank row when no level is set up.
Gameplay::GameplayDataRow Row();
// How far the player got towards the row's kind of goal.
int GoalValue(int isFinish);

// Shows the restaurant's own coin.
void ShowCoinIcon(Ref<Image> image);
// Pays the restaurant without telling the counters, which the flying coins catch up later.
void CreditCoins(int amount, EVENT_NAME reason);
Json ChangeData(EVENT_NAME reason);

// The analytics parameters of an ended level, of its details, and of where its coins came from.
Json Summary();
// What every ended level reports: the boosters used, the warnings shown, the goal reached and the coins held.
Json Outcome();
Json Detail();
Json CoinSplit();

}  // namespace LevelResult
