#pragma once

#include <optional>

namespace drive {

/// Cooks and serves by real taps, at most three a second, and follows the level's tutorials. It returns when the level
/// is over or waits for a decision, or after `seconds`. Throws when no level starts, or one never ends.
void Autoplay(std::optional<float> seconds = std::nullopt);

}  // namespace drive
