#pragma once

#include <string_view>

/// The text of assets/settings.json as the game was built with it: the defaults that it hands the engine at start.
std::string_view BuiltInSettings();
