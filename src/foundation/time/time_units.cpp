/*
 * Asks the engine's terms for a unit's letter by its fixed key on every call; nothing is cached
 * here.
 */
#include "foundation/time/time_units.h"

#include "engine/engine.h"

namespace TimeUnits {

std::string Day() {
    return engine::Terms::Translate("time_letter_day");
}

std::string Hour() {
    return engine::Terms::Translate("time_letter_hour");
}

std::string Minute() {
    return engine::Terms::Translate("time_letter_minute");
}

std::string Second() {
    return engine::Terms::Translate("time_letter_second");
}

}  // namespace TimeUnits
