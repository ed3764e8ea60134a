#pragma once

#include "data/currency/boost_type.h"
#include "data/rewards/reward_type.h"

// The booster that a kind of reward counts up; nothing for any other kind.
std::optional<BOOST_TYPE> CountedBoosterOf(REWARD_TYPE type);
// The booster that a kind of reward makes free for a time.
std::optional<BOOST_TYPE> UnlimitedBoosterOf(REWARD_TYPE type);
