#pragma once

namespace drive {

enum class Upgrades { Recommended, None };

/// Starts a level as a player would meet it who has won all before it and bought the upgrades that it expects.
/// Level 0 is the endless mode. A restaurant that is not on the device is downloaded first.
void EnterLevel(int rest, int level, int tier, Upgrades upgrades = Upgrades::Recommended);

/// Gives the upgrades that a restaurant's level and tier expect, as a player who bought them would own them.
void GiveRecommendedUpgrades(int rest, int level, int tier);

}  // namespace drive
