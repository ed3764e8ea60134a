#pragma once

namespace engine {

/// Whether the player has tapped or typed in the focused field since it took the keyboard. Only then does the back
/// key end the edit first: a field that its window focused does not hold back the window's close.
bool FocusedFieldEditedByPlayer();

}  // namespace engine
