#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
}

/// What a player can do and see, on the virtual clock. Scripts and tests both act through these.
///
/// A `query` is a node's name or the end of its path: "btnYes", "UIMsgBox/btnYes". When several nodes match, the one
/// drawn on top is meant; "Item#2" picks the second of the matches in reading order instead.
namespace drive {

/// A step that could not be done, in words for whoever wrote it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void RunFrames(int count = 1);
/// Lets real seconds pass, whatever the time scale.
void RunFor(float seconds);
/// Runs frames until `done` holds. False when the time ran out first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, float timeoutSeconds = 10);

/// Active, on the screen, and neither faded out nor scaled to nothing.
bool IsShowing(engine::Node& node);
/// The showing node that matches, or null.
engine::Node* FindShowing(std::string_view query);
inline bool Shows(std::string_view query) {
    return FindShowing(query) != nullptr;
}
/// The node that matches, a showing one if there is any. Throws when there is none.
engine::Node& Find(std::string_view query);
/// The words on a node, or else on its first active descendant that has any, without colour and size tags.
std::string TextOf(engine::Node& node);
std::string TextOf(std::string_view query);

/// Presses and lifts a finger at a screen point (pixels from the bottom left), whatever lies there.
void TapAt(engine::Vec2 screenPoint);
/// A point at which a tap would reach the node, unless it is hidden or wholly covered.
std::optional<engine::Vec2> TapPoint(engine::Node& node);
/// Taps a point of the node at which it takes taps. Throws when it is hidden or wholly covered.
void Tap(engine::Node& node);
void Tap(std::string_view query);
/// Moves a finger steadily between two screen points and lifts it still moving.
void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
void Back();
/// Types into the input field that has the keyboard. "\n" is the enter key and "\b" backspace.
void Type(std::string_view text);

/// Whether a label's words read as a term that was never translated, which shows as its key, or hold a placeholder
/// that nobody filled.
bool LooksUntranslated(std::string_view text);
/// The first showing label that looks untranslated, with its path; nothing when there is none. What the player typed
/// does not count.
std::optional<std::string> FindUntranslatedText();

/// The middle of a node in screen pixels.
engine::Vec2 ScreenCenter(engine::Node& node);
/// The showing nodes that have words or take taps, one a line, with their place.
std::string DescribeScreen();
/// Saves the screen as a PNG.
void Shot(const std::string& file);

}  // namespace drive
