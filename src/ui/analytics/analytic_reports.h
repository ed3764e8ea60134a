#pragma once

#include "engine/engine.h"

// What the analytics' reports share, wherever a feature defines them.
namespace AnalyticReports {

// Real seconds since the given real time since launch.
float SecondsSince(float realTime);
// The coins of the restaurant being played.
int RestaurantCoins();
// For reports from the middle of a tutorial or a load, which must go on whatever happens to them.
void Quietly(const Action& report);

}  // namespace AnalyticReports
