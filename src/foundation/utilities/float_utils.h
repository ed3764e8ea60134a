#pragma once

#include "engine/engine.h"

// Floats as text that reads the same on every device.
namespace FloatUtils {

std::string GetExactFormat(float number);
// Gives 0 on failure.
bool TryParseExact(std::string_view s, float& number);

}  // namespace FloatUtils
