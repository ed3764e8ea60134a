#pragma once

#include "engine/engine.h"

// The tips that loading screens pick from, as terms.
namespace LoadingTips {

// The transition screen's 39.
const std::vector<std::string>& Transition();
// A returning player's 43.
const std::vector<std::string>& Returning();
// A first-time player's 5, about the first level.
const std::vector<std::string>& FirstTime();

// One of them, picked uniformly.
const std::string& Pick(const std::vector<std::string>& tips);

}  // namespace LoadingTips
