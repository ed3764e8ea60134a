/*
 * Accepts the text of a time and drops it, changing no state.
 */
#include "foundation/time/time_manager.h"

COMPONENT_FIELDS(TimeManager);

void TimeManager::CallBackGetTime(std::string_view /*time*/) {}
