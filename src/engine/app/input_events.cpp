/*
 * Turns SDL events into calls on `Input`. Pointer positions pass through the letterbox as
 * fractions of the window: SDL gives fingers that way already, while mouse positions are first
 * divided by the window's size. Keys are looked up by KeyOf, and one that it does not know is
 * dropped.
 */
#include "engine/app/input_events.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/ui/input.h"

namespace engine {
namespace {

// Keys that fall outside the runs computed in KeyOf. Several codes may share one Key, so left and
// right Shift look the same to `Input`, and the unshifted "=" counts as Plus.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},  {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},        {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},       {SDLK_RALT, Key::Alt},      {SDLK_PLUS, Key::Plus},
    {SDLK_EQUALS, Key::Plus},    {SDLK_KP_PLUS, Key::Plus},  {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
};

// The arithmetic needs A to Z, Digit0 to Digit9 and F1 to F12 to stand in unbroken order in Key,
// as they do in SDL. SDLK_c gives A + 2; on the keypad, 1 gives (0 + 1) % 10 = 1 and 0 gives (9 +
// 1) % 10 = 0.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
    // The keypad's zero comes after its nine.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_0) return Key(int(Key::Digit0) + (code - SDLK_KP_1 + 1) % 10);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + code - SDLK_F1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return std::nullopt;
}

void FeedFinger(const SDL_TouchFingerEvent& finger, const Letterbox& letterbox) {
    // A touchpad reports fingers too, but those are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. Keeping the low 31 makes an int that is never negative, and
    // the same finger gets the same id from down to up.
    const int id = int(finger.fingerId & 0x7fffffff);
    const Vec2 point = letterbox.ToScreen({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) Input::FeedPointerDown(id, point);
    if (finger.type == SDL_FINGERMOTION) Input::FeedPointerMove(id, point);
    if (finger.type == SDL_FINGERUP) Input::FeedPointerUp(id, point);
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowSize) {
    // In a window of 1920 by 1080, the mouse at (960, 270) becomes the fraction (0.5, 0.25), still
    // counted from the top left.
    const auto mouseAt = [&](int x, int y) { return letterbox.ToScreen(Vec2{float(x), float(y)} / windowSize); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::FeedPointerMove(Input::kMouse, mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as a pointer; the others are dropped here.
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPointerDown : Input::FeedPointerUp;
                feed(Input::kMouse, mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // The precise fields keep the parts of a notch that smooth wheels and touchpads
            // report.
            Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(event.tfinger, letterbox);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are fed on like the
            // first press.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
                event.type == SDL_KEYDOWN ? Input::FeedKeyDown(*key) : Input::FeedKeyUp(*key);
            }
            break;
        case SDL_TEXTINPUT:
            // Typed characters come as UTF-8 in events of their own, so one key press may feed
            // both a key and a text.
            Input::FeedText(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine
