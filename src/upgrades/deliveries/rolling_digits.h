#pragma once

#include "engine/engine.h"

// The four digits of the delivery-free countdown: minutes and seconds below an hour, else hours and minutes. A digit
// that changes rolls in from the text it had a second before; the first never rolls.
struct DigitRoll {
    std::string text;
    std::optional<std::string> from;
    float delay = 0;
};

std::array<DigitRoll, 4> CountdownDigits(int seconds);
