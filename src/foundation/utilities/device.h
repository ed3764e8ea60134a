#pragma once

#include "engine/engine.h"

namespace Vostrel::Utilities {

// The setting "debug_devices".
std::vector<std::string> DEBUG_DEVICES();
bool IsDebugDevice();
// Width over height, or with `ignorePortrait` the longer side over the shorter.
float ScreenRatio(bool ignorePortrait = true);

std::string Clipboard();
void SetClipboard(std::string_view text);

// These add an overlay unless there is one.
void CreateFPSShower();
void CreateStatsShower();

}  // namespace Vostrel::Utilities
