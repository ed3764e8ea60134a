/*
 * Collects what is fed between frames and applies it in one step. Update clears the marks that
 * last a single frame, then replays the queued signals in order; each changes the polled state
 * and, while input is enabled, may go on to the pointer router or the focused field. Everything is
 * held in one shared `state`, so a fed signal cannot be polled before the next Update.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <bitset>

#include "engine/core/fresh_start.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_field_edit.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

// Something fed since the last frame.
struct Signal {
    enum class Kind { Down, Move, Up, Cancel, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    int finger = 0;
    // A screen position for fingers, but the notches turned for the wheel.
    Vec2 point = {};
    Key key = Key::Back;
    std::string text = {};
};

struct InputState {
    std::vector<Signal> queue;
    PointerRouter router;
    bool enabled = true;
    bool multiTouch = true;

    std::vector<Touch> touches;
    Vec2 pointerPosition;
    Vec2 wheel;
    bool pointerPressed = false;
    // `pressed` and `released` last one frame; `held` lasts until the key goes up or a cancel.
    KeySet pressed, held, released;
    bool backEndedEdit = false;
};

InputState state;

// Replaces the whole state, so the enabled and multi-touch switches return to on as well.
const FreshStart::Hook forgetInput([] { state = {}; }, FreshStart::Phase::Engine);

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// An ended touch stays listed until the next Update, so one id can appear twice when a finger
// lifts and lands again within a frame; the ended one is skipped here. The pointer is good until
// `touches` next changes size.
Touch* HeldTouch(int id) {
    const auto found = std::ranges::find_if(
        state.touches, [id](const Touch& touch) { return touch.id == id && touch.phase != TouchPhase::Ended; });
    return found == state.touches.end() ? nullptr : &*found;
}

void ForgetLastFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    state.wheel = {};
    state.pointerPressed = false;
    state.pressed.reset();
    state.released.reset();
}

void FingerDown(int id, Vec2 position) {
    // A finger refused here is never listed, so its later moves and lift find no held touch. The
    // mouse's moves still go through.
    if (HeldTouch(id) || (!state.multiTouch && Input::PointerHeld())) return;
    state.touches.push_back({id, position, {}, TouchPhase::Began});
    state.pointerPosition = position;
    state.pointerPressed = true;
    if (state.enabled) state.router.Down(id, position);
}

void FingerMove(int id, Vec2 position) {
    if (Touch* touch = HeldTouch(id)) {
        // Adds up over the frame: moves from x 100 to 110 and then 130 give 10 + 20 = 30. A touch
        // that began this frame stays Began even if it moves.
        touch->delta += position - std::exchange(touch->position, position);
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    } else if (id != Input::kMouse) {
        return;
    }
    state.pointerPosition = position;
    if (state.enabled) state.router.Move(id, position);
}

void FingerUp(int id, Vec2 position) {
    Touch* touch = HeldTouch(id);
    if (!touch) return;
    touch->position = state.pointerPosition = position;
    // Kept in the list as Ended so that PointerReleased can see it. A tap that starts and ends
    // within one frame reads as both pressed and released.
    touch->phase = TouchPhase::Ended;
    if (state.enabled) state.router.Up(id, position);
}

void Cancel() {
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Ended;
    // Held keys are dropped without being marked released, and a later KeyUp for one stops early,
    // so a cancelled back key raises no onBack.
    state.held.reset();
    state.router.CancelAll();
}

void KeyDown(Key key) {
    // The back key that ends an edit must not also close the window.
    if (key == Key::Back && !state.held[Bit(key)] && FocusedFieldEditedByPlayer()) state.backEndedEdit = true;
    // Returns before `held` is set. The flag therefore swallows the key's repeats too, and on
    // release KeyUp finds the key not held and raises no onBack.
    if (key == Key::Back && state.backEndedEdit) {
        if (InputField* field = InputField::Focused()) field->Unfocus();
        return;
    }
    // A repeat arrives while the key is held, so it raises onKey again but does not count as a new
    // press.
    if (!state.held[Bit(key)]) state.pressed.set(Bit(key));
    state.held.set(Bit(key));
    if (InputField* field = InputField::Focused(); field && state.enabled) field->PressKey(key);
    Input::onKey.Raise(key);
}

void KeyUp(Key key) {
    if (key == Key::Back) state.backEndedEdit = false;
    if (!state.held[Bit(key)]) return;
    state.held.reset(Bit(key));
    state.released.set(Bit(key));
    if (key == Key::Back && state.enabled) Input::onBack.Raise();
}

void Apply(const Signal& signal) {
    switch (signal.kind) {
        case Signal::Kind::Down:
            return FingerDown(signal.finger, signal.point);
        case Signal::Kind::Move:
            return FingerMove(signal.finger, signal.point);
        case Signal::Kind::Up:
            return FingerUp(signal.finger, signal.point);
        case Signal::Kind::Cancel:
            return Cancel();
        case Signal::Kind::Wheel:
            state.wheel += signal.point;
            if (state.enabled) state.router.Wheel(state.pointerPosition, signal.point);
            return;
        case Signal::Kind::KeyDown:
            return KeyDown(signal.key);
        case Signal::Kind::KeyUp:
            return KeyUp(signal.key);
        case Signal::Kind::Text:
            if (InputField* field = InputField::Focused(); field && state.enabled) field->TypeText(signal.text);
            return Input::onText.Raise(signal.text);
    }
}

}  // namespace

Event<Key> Input::onKey;
Event<> Input::onBack;
Event<std::string> Input::onText;

bool Input::Enabled() {
    return state.enabled;
}
void Input::SetEnabled(bool enabled) {
    state.enabled = enabled;
}
bool Input::MultiTouch() {
    return state.multiTouch;
}
void Input::SetMultiTouch(bool enabled) {
    state.multiTouch = enabled;
}

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}
Vec2 Input::PointerPosition() {
    return state.pointerPosition;
}
bool Input::PointerPressed() {
    return state.pointerPressed;
}
Vec2 Input::Wheel() {
    return state.wheel;
}

bool Input::PointerHeld() {
    return std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

bool Input::PointerReleased() {
    return std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
}

bool Input::KeyPressed(Key key) {
    return state.pressed[Bit(key)];
}
bool Input::KeyHeld(Key key) {
    return state.held[Bit(key)];
}
bool Input::KeyReleased(Key key) {
    return state.released[Bit(key)];
}
bool Input::EditingText() {
    return InputField::Focused() != nullptr;
}

Node* Input::NodeAt(Vec2 screenPoint) {
    const std::vector<Graphic*> hits = DrawOrder::HitTest(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->node();
}

void Input::FeedPointerDown(int id, Vec2 position) {
    state.queue.push_back({Signal::Kind::Down, id, position});
}
void Input::FeedPointerUp(int id, Vec2 position) {
    state.queue.push_back({Signal::Kind::Up, id, position});
}
void Input::FeedCancel() {
    state.queue.push_back({Signal::Kind::Cancel});
}
void Input::FeedWheel(Vec2 notches) {
    state.queue.push_back({.kind = Signal::Kind::Wheel, .point = notches});
}
void Input::FeedKeyDown(Key key) {
    state.queue.push_back({.kind = Signal::Kind::KeyDown, .key = key});
}
void Input::FeedKeyUp(Key key) {
    state.queue.push_back({.kind = Signal::Kind::KeyUp, .key = key});
}

void Input::FeedText(std::string_view utf8) {
    state.queue.push_back({.kind = Signal::Kind::Text, .text = std::string(utf8)});
}

void Input::FeedPointerMove(int id, Vec2 position) {
    // A fast mouse reports many moves a frame, and each would cost a hit test.
    if (!state.queue.empty() && state.queue.back().kind == Signal::Kind::Move && state.queue.back().finger == id) {
        state.queue.pop_back();
    }
    state.queue.push_back({Signal::Kind::Move, id, position});
}

void Input::Update() {
    ForgetLastFrame();
    // The queue is emptied before the loop, so whatever a handler feeds meanwhile waits for the
    // next frame instead of changing the list being walked.
    for (const Signal& signal : std::exchange(state.queue, {})) {
        // Checked before each signal and once more after the last, because a handler may turn
        // input off halfway through.
        if (!state.enabled) state.router.CancelAll();
        Apply(signal);
    }
    if (!state.enabled) state.router.CancelAll();
    // Comes after the signals, so a finger lifted this frame has been routed as up before holds
    // are looked at.
    state.router.RaiseDueHolds();
}

}  // namespace engine
