/*
 * Builds the ready-made tweens: the public functions describe a property as a getter, a setter, an
 * end value and a duration in a `TweenState`, then hand it to `TweenState::Launch`. The object is
 * not read here; the getter supplies the start value at the first `Seek`, so it is whatever the
 * property holds by then. Jumps, paths, swings and turns the short way also set `shape`, which
 * turns the eased share into the value to show.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/measured_path.h"
#include "engine/anim/tween_state.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// Fields left out are zero, so a single number travels in `x` and the others stay at rest.
TweenValue Pack(float value) {
    return {value};
}
TweenValue Pack(Vec2 value) {
    return {value.x, value.y};
}
TweenValue Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}
Vec2 Flat(TweenValue value) {
    return {value.x, value.y};
}

/// A pair of numbers that every node has.
struct NodePair {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr NodePair kWorld{&Node::Position, &Node::SetPosition};
constexpr NodePair kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodePair kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr NodePair kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr NodePair kSize{&Node::SizeDelta, &Node::SetSizeDelta};

// `SetTarget` can tie the tween to something else, so the accessors look after the object themselves.
template <class T, class Get, class Set>
TweenState Driving(Ref<T> object, Get get, Set set, TweenValue to, float seconds) {
    TweenState state;
    state.Aim(object);
    // An object that is gone reads as zeros, and the setter below then writes nothing.
    state.get = [=] { return object ? Pack(get(*object)) : TweenValue(); };
    state.set = [=](TweenValue value) {
        if (object) set(*object, value);
    };
    state.to = to;
    state.duration = seconds;
    return state;
}

TweenState DrivingPair(Ref<Node> node, NodePair pair, Vec2 to, float seconds) {
    return Driving(
        node, [pair](Node& n) { return (n.*pair.get)(); },
        [pair](Node& n, TweenValue value) { (n.*pair.set)(Flat(value)); }, Pack(to), seconds);
}

TweenState DrivingAngle(Ref<Node> node, float to, float seconds) {
    return Driving(
        node, [](Node& n) { return n.LocalRotation(); }, [](Node& n, TweenValue value) { n.SetLocalRotation(value.x); },
        Pack(to), seconds);
}

Tween Launch(TweenState state) {
    return TweenState::Launch(std::move(state));
}

Tween LaunchAxis(Ref<Node> node, NodePair pair, float Vec2::* axis, float to, float seconds) {
    const auto set = [=](Node& n, TweenValue value) {
        // Read afresh on each step, so the other axis keeps what the game or a second tween wrote
        // meanwhile: `MoveX` and `MoveY` can run on one node together.
        Vec2 both = (n.*pair.get)();
        both.*axis = value.x;
        (n.*pair.set)(both);
    };
    return Launch(Driving(node, [=](Node& n) { return (n.*pair.get)().*axis; }, set, Pack(to), seconds));
}

Tween LaunchJump(TweenState state, float height, int jumps) {
    // With the share running evenly, all jumps take equally long.
    state.ease = Ease::Linear;
    state.shape = [height, jumps](TweenValue from, TweenValue to, float share) {
        // How far the present jump is, from 0 to 1. With 2 jumps, share 0.25 gives 0.5, where `4 *
        // arc * (1 - arc)` is 1 and y gets the full height; shares 0.5 and 1 give 0, so the jumps
        // land on the straight line and the last one at `to`.
        const float arc = std::fmod(share * static_cast<float>(std::max(jumps, 1)), 1.f);
        return from * (1 - share) + to * share + TweenValue{0, 4 * height * arc * (1 - arc)};
    };
    return Launch(std::move(state));
}

Tween LaunchPath(TweenState state, std::vector<Vec2> points, PathType type) {
    // The end value is ignored, as the points decide the way. The path is built on the first call,
    // because `from` is known only once the tween has started, and kept for later ones, hence
    // `mutable`.
    state.shape = [points = std::move(points), type, path = std::optional<MeasuredPath>()](TweenValue from, TweenValue,
                                                                                           float share) mutable {
        if (!path) path.emplace(Flat(from), points, type);
        return Pack(path->At(share));
    };
    return Launch(std::move(state));
}

// The state's end value is the size of the first swing. `skew` makes y swing out of step with x.
Tween LaunchSwing(TweenState state, int vibrato, float skew = 1) {
    // Vibrato counts swings per second: 10 over 0.5 seconds gives 5. The minimum of two makes it
    // swing to both sides and keeps the divisor below away from zero.
    const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * state.duration));
    state.ease = Ease::Linear;
    state.shape = [swings, skew](TweenValue from, TweenValue size, float share) {
        const float angle = kPi * swings * share;
        // Full until the middle of the first swing, then evenly down to 0. With 5 swings that peak
        // is at share 0.1, where 0.9 / 0.9 is 1, so it reaches the full size. The 0 at the end
        // also brings a skewed y home, whose sine need not be 0 there.
        const float strength = std::min(1.f, (1 - share) / (1 - 0.5f / swings));
        return from + TweenValue{size.x * std::sin(angle), size.y * std::sin(angle * skew)} * strength;
    };
    return Launch(std::move(state));
}

}  // namespace

// Without a target the tween lives until it is ended, and its start is the given number.
Tween Tween::Value(float from, float to, float seconds, Callback<float> set) {
    TweenState state;
    state.get = [from] { return Pack(from); };
    state.set = [set](TweenValue value) { set(value.x); };
    state.to = Pack(to);
    state.duration = seconds;
    return Launch(std::move(state));
}

Tween Tween::Move(Ref<Node> node, Vec2 worldPosition, float seconds) {
    return Launch(DrivingPair(node, kWorld, worldPosition, seconds));
}

Tween Tween::MoveX(Ref<Node> node, float worldX, float seconds) {
    return LaunchAxis(node, kWorld, &Vec2::x, worldX, seconds);
}

Tween Tween::MoveY(Ref<Node> node, float worldY, float seconds) {
    return LaunchAxis(node, kWorld, &Vec2::y, worldY, seconds);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec2 position, float seconds) {
    return Launch(DrivingPair(node, kLocal, position, seconds));
}

Tween Tween::MoveLocalX(Ref<Node> node, float x, float seconds) {
    return LaunchAxis(node, kLocal, &Vec2::x, x, seconds);
}

Tween Tween::MoveLocalY(Ref<Node> node, float y, float seconds) {
    return LaunchAxis(node, kLocal, &Vec2::y, y, seconds);
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 position, float seconds) {
    return Launch(DrivingPair(node, kAnchored, position, seconds));
}

Tween Tween::MoveAnchoredX(Ref<Node> node, float x, float seconds) {
    return LaunchAxis(node, kAnchored, &Vec2::x, x, seconds);
}

Tween Tween::MoveAnchoredY(Ref<Node> node, float y, float seconds) {
    return LaunchAxis(node, kAnchored, &Vec2::y, y, seconds);
}

Tween Tween::Jump(Ref<Node> node, Vec2 worldPosition, float height, int jumps, float seconds) {
    return LaunchJump(DrivingPair(node, kWorld, worldPosition, seconds), height, jumps);
}

Tween Tween::JumpLocal(Ref<Node> node, Vec2 position, float height, int jumps, float seconds) {
    return LaunchJump(DrivingPair(node, kLocal, position, seconds), height, jumps);
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec2> worldPoints, float seconds, PathType type) {
    return LaunchPath(DrivingPair(node, kWorld, {}, seconds), std::move(worldPoints), type);
}

Tween Tween::PathLocal(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type) {
    return LaunchPath(DrivingPair(node, kLocal, {}, seconds), std::move(points), type);
}

Tween Tween::Scale(Ref<Node> node, float scale, float seconds) {
    return Scale(node, Vec2{scale, scale}, seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec2 scale, float seconds) {
    return Launch(DrivingPair(node, kScale, scale, seconds));
}

Tween Tween::ScaleX(Ref<Node> node, float scale, float seconds) {
    return LaunchAxis(node, kScale, &Vec2::x, scale, seconds);
}

Tween Tween::ScaleY(Ref<Node> node, float scale, float seconds) {
    return LaunchAxis(node, kScale, &Vec2::y, scale, seconds);
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    TweenState state = DrivingAngle(node, degrees, seconds);
    // Turns the short way, as `remainder` brings the difference into -180 to 180. From 350 to 10
    // it is 20, not -340, so halfway shows 360. The end shows `to` itself, 10 rather than 370.
    state.shape = [](TweenValue from, TweenValue to, float share) {
        return share == 1 ? to : Pack(from.x + std::remainder(to.x - from.x, 360.f) * share);
    };
    return Launch(std::move(state));
}

Tween Tween::RotateBy(Ref<Node> node, float degrees, float seconds) {
    // Keeps whole turns, unlike `Rotate`: the start is added to `degrees` at the first `Seek`, so
    // 720 from 30 runs straight up to 750.
    return Launch(DrivingAngle(node, degrees, seconds)).SetRelative();
}

Tween Tween::Size(Ref<Node> node, Vec2 sizeDelta, float seconds) {
    return Launch(DrivingPair(node, kSize, sizeDelta, seconds));
}

Tween Tween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    // Clamped because an ease or curve that overshoots leaves the range between start and end.
    return Launch(Driving(
        graphic, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, TweenValue v) { g.SetAlpha(Clamp01(v.x)); },
        Pack(alpha), seconds));
}

Tween Tween::FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Launch(Driving(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, TweenValue v) { g.alpha = Clamp01(v.x); },
        Pack(alpha), seconds));
}

Tween Tween::Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Launch(Driving(
        graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, TweenValue v) { g.color = {v.x, v.y, v.z, v.w}; },
        Pack(color), seconds));
}

Tween Tween::Fill(Ref<Image> image, float amount, float seconds) {
    return Launch(Driving(
        image, [](Image& i) { return i.FillAmount(); }, [](Image& i, TweenValue v) { i.SetFillAmount(v.x); },
        Pack(amount), seconds));
}

Tween Tween::PunchScale(Ref<Node> node, Vec2 punch, float seconds, int vibrato) {
    return LaunchSwing(DrivingPair(node, kScale, punch, seconds), vibrato);
}

Tween Tween::PunchPosition(Ref<Node> node, Vec2 punch, float seconds, int vibrato) {
    return LaunchSwing(DrivingPair(node, kAnchored, punch, seconds), vibrato);
}

Tween Tween::PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato) {
    return LaunchSwing(DrivingAngle(node, degrees, seconds), vibrato);
}

Tween Tween::Shake(Ref<Node> node, Vec2 strength, float seconds, int vibrato) {
    // y swings 1.37 times as fast as x, so the node wanders off a single line. Nothing here is
    // random.
    return LaunchSwing(DrivingPair(node, kAnchored, strength, seconds), vibrato, 1.37f);
}

}  // namespace engine
