/*
 * Feeds touches, keys and text to the engine's input and steps the headless loop, so that time
 * passes only inside these calls. Waits and gestures all come down to RunFrames, which runs one
 * engine step per frame. A tap on a node is first resolved to a screen point by TapPoint, which
 * tries points until the topmost node there belongs to the target, and is then fed as a plain
 * touch by TapAt.
 */
#include "drive/player.h"

#include "engine/app/headless.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"

namespace drive {
namespace {

constexpr int kFinger = 0;
// The last two reach the strip of backdrop that a large window leaves free.
constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};

int FramesIn(float seconds) {
    // The 0.01 absorbs rounding error: a quotient of 3.00001 gives 3 frames, not 4. Zero seconds
    // give 0 frames.
    return CeilToInt(seconds / Headless::kFrameSeconds - 0.01);
}

void Press(Key key) {
    Input::FeedKeyDown(key);
    RunFrames();
    Input::FeedKeyUp(key);
    RunFrames();
}

// A label that takes no taps itself is tapped through the button that it lies on.
const Node& TapTarget(const Node& node) {
    // A node with no graphics under it is its own target. One whose graphics all refuse taps hands
    // over to the nearest PressHandler, itself included, and stays the target when there is none.
    if (node.GetComponentInChildren<Graphic>() == nullptr) return node;
    for (const Graphic* graphic : node.GetComponentsInChildren<Graphic>()) {
        if (graphic->takesTaps) return node;
    }
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->FindComponent<PressHandler>()) return *above;
    }
    return node;
}

// The middle first, then a grid over the node and over each graphic under it.
std::vector<Vec2> PointsOn(const Node& node) {
    std::vector<Rect> boxes{Camera::ScreenRect(node)};
    for (const Graphic* graphic : node.GetComponentsInChildren<Graphic>()) {
        if (graphic->takesTaps && &graphic->node() != &node) boxes.push_back(Camera::ScreenRect(graphic->node()));
    }
    std::vector<Vec2> points;
    for (const Rect& whole : boxes) {
        // Clipped to the screen first, so the shares apply to the visible part: a box from x -100
        // to 100 is tried at 50 first, not at 0.
        const Rect box = whole.Intersection({{}, Screen::Size()});
        for (const float y : kShares) {
            for (const float x : kShares) points.push_back(box.min + box.Size() * Vec2{x, y});
        }
    }
    return points;
}

}  // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Headless::Step();
}

void RunFor(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool RunUntil(const std::function<bool()>& done, float timeoutSeconds) {
    // The condition is tested before the first frame and again after the last: 2 frames allow 3
    // tests, and a timeout of 0 still allows one.
    for (int left = FramesIn(timeoutSeconds); !done(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void TapAt(Vec2 screenPoint) {
    Input::FeedPointerDown(kFinger, screenPoint);
    RunFrames();
    Input::FeedPointerUp(kFinger, screenPoint);
    RunFrames();
}

std::optional<Vec2> TapPoint(Node& node) {
    if (!node.IsActiveInTree()) return std::nullopt;
    const Node& target = TapTarget(node);
    // A tap meant for a button must not land on another one inside it.
    const bool throughButtons = !target.FindComponent<PressHandler>();
    // Climbs from the node that was hit towards the target. If the target is a button, the climb
    // stops at another PressHandler on the way, and the point is refused.
    const auto reaches = [&](Vec2 point) {
        const Node* hit = Input::NodeAt(point);
        if (!hit || !hit->IsInside(target)) return false;
        while (hit != &target && (throughButtons || !hit->FindComponent<PressHandler>())) hit = hit->Parent();
        return hit == &target;
    };
    // The points come from the node asked for, not from its target, so a label's button is tapped
    // where the label lies.
    const std::vector<Vec2> points = PointsOn(node);
    const auto found = std::ranges::find_if(points, reaches);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

void Tap(Node& node) {
    if (!node.IsActiveInTree()) throw Failure(Format("{} is hidden", node.Path()));
    if (const std::optional<Vec2> point = TapPoint(node)) return TapAt(*point);
    const Node* cover = Input::NodeAt(ScreenCenter(node));
    throw Failure(cover ? Format("{} takes no tap: it would land on {}", node.Path(), cover->Path())
                        : Format("{} takes no taps", node.Path()));
}

void Tap(std::string_view query) {
    Tap(Find(query));
}

void Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedPointerDown(kFinger, from);
    RunFrames();
    // At least two moves, even for 0 seconds: one halfway and one at the end.
    const int frames = std::max(2, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedPointerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    Input::FeedPointerUp(kFinger, to);
    RunFrames();
}

void Back() {
    Press(Key::Back);
}

void Type(std::string_view text) {
    if (!Input::EditingText()) throw Failure("no input field has the keyboard");
    while (!text.empty()) {
        // Text up to the next control key goes in as one piece: "ab\n" feeds "ab", then presses
        // Enter. Without a control key the position is clamped to the text's size, and the rest is
        // fed whole.
        const std::size_t key = std::min(text.find_first_of("\n\b"), text.size());
        if (key > 0) Input::FeedText(text.substr(0, key));
        if (key < text.size()) Press(text[key] == '\n' ? Key::Enter : Key::Backspace);
        text.remove_prefix(std::min(key + 1, text.size()));
    }
    RunFrames();
}

Vec2 ScreenCenter(Node& node) {
    return Camera::ScreenRect(node).Center();
}

void Shot(const std::string& file) {
    if (!Capture::SaveScreen(file)) throw Failure(Format("could not save a picture as {}", file));
}

}  // namespace drive
