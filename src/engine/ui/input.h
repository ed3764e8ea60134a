#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Node;

/// The keys that the game tells apart. Letters, digits and function keys run in order. Escape arrives as `Back`.
// clang-format off
enum class Key {
    Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt, Plus, Minus,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger as it stands this frame. The mouse is a finger while its button is held.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// Fingers, keys and typed text. The window (or a script) feeds them at any time; once a frame they are routed to the
/// handlers of pointer.h and become the polled state. Positions are screen pixels from the bottom left corner.
class Input {
public:
    /// The finger that the mouse plays. It alone moves while it is up.
    static constexpr int kMouse = -1;

    /// While off, nothing is routed to handlers; the polled state goes on.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// While off, a second finger is ignored.
    static bool MultiTouch();
    static void SetMultiTouch(bool enabled);

    static const std::vector<Touch>& Touches();
    /// Where the latest finger, or the mouse, is or was last.
    static Vec2 PointerPosition();
    static bool PointerPressed();   ///< A finger came down this frame.
    static bool PointerHeld();      ///< A finger is down.
    static bool PointerReleased();  ///< A finger lifted this frame.
    static Vec2 Wheel();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);

    /// The node whose graphic would take a tap at this point, or null.
    static Node* NodeAt(Vec2 screenPoint);

    /// Raised for each key that goes down, and again as it repeats.
    static Event<Key> onKey;
    /// Raised when the back key is released while input is enabled and no text is being edited.
    static Event<> onBack;
    static Event<std::string> onText;

    /// True while an input field has the keyboard: the window turns text entry on, and shortcuts should hold still.
    static bool EditingText();

    static void FeedPointerDown(int id, Vec2 position);
    static void FeedPointerMove(int id, Vec2 position);
    static void FeedPointerUp(int id, Vec2 position);
    /// Lifts every finger without a click and lets go of every key, as when the window loses focus.
    static void FeedCancel();
    /// In notches; y is positive away from the player.
    static void FeedWheel(Vec2 notches);
    static void FeedKeyDown(Key key);
    static void FeedKeyUp(Key key);
    static void FeedText(std::string_view utf8);

    /// The frame's step.
    static void Update();
};

}  // namespace engine
