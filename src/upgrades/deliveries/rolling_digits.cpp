/*
 * Splits a countdown into four one-character texts, and gives a digit that has just changed the
 * text it rolls in from.
 */
#include "upgrades/deliveries/rolling_digits.h"

namespace {

std::string Digit(int value) {
    return Strings::ToString(value);
}

}  // namespace

std::array<DigitRoll, 4> CountdownDigits(int seconds) {
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    std::array<DigitRoll, 4> digits;
    if (seconds < 3600) {
        digits = {DigitRoll{Digit(minutes / 10)}, {Digit(minutes % 10)}, {Digit(secs / 10)}, {Digit(secs % 10)}};
        digits[3].from = Digit((secs + 1) % 10);
        // A units digit of 9 means the tens have just dropped: at 39 seconds (39 + 1) / 10 gives
        // 4, so the tens roll from 4 to 3.
        if (digits[3].text == "9") digits[2].from = Digit((secs + 1) / 10);
        if (secs == 59) {
            digits[2].from = "0";
            digits[3].from = "0";
            digits[1].from = Digit((minutes + 1) % 10);
        }
        return digits;
    }
    const int hours = seconds / 3600;
    digits = {DigitRoll{Digit(hours / 10 % 10)}, {Digit(hours % 10)}, {Digit(minutes / 10)}, {Digit(minutes % 10)}};
    if (secs == 59) digits[3] = {Digit(minutes % 10), Digit((minutes + 1) % 10), 0.01f};
    return digits;
}
