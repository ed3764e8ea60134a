#pragma once

#include <string>

// The letters after the numbers of the short time texts ("2d 05h", "05m 30s"), in the player's language.
namespace TimeUnits {

std::string Day();
std::string Hour();
std::string Minute();
std::string Second();

}  // namespace TimeUnits
