#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
struct TweenState;

enum class LoopType {
    Restart,
    PingPong,     ///< Every second loop runs backwards, so there and back is two loops.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// A path begins where the node stands and is travelled at an even speed before the ease is applied.
enum class PathType {
    Linear,
    CatmullRom,   ///< A smooth curve through the points.
    CubicBezier,  ///< Groups of three: a segment's end, the control point of its start, the control point of its end.
};

/// A handle to a change over time:
///
///     Tween::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).SetRealTime().OnComplete(Bind(this, &Chest::Open));
///
/// A tween runs whether or not its handle is kept, and whether or not its target is shown. It reads its start value
/// at its first step (after any delay), eases out-quad and follows the time scale unless told otherwise. When its
/// target is destroyed, or was empty to begin with, it ends without completing. Of two tweens on one value the later
/// wins while both run. Every operation on an empty or ended handle does nothing.
class Tween {
public:
    Tween() = default;

    /// Calls `action` after `seconds`, and never inside this call.
    static Tween Delay(float seconds, Action action);
    static Tween Value(float from, float to, float seconds, Callback<float> set);

    static Tween Move(Ref<Node> node, Vec2 worldPosition, float seconds);
    static Tween MoveX(Ref<Node> node, float worldX, float seconds);
    static Tween MoveY(Ref<Node> node, float worldY, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec2 position, float seconds);
    static Tween MoveLocalX(Ref<Node> node, float x, float seconds);
    static Tween MoveLocalY(Ref<Node> node, float y, float seconds);
    static Tween MoveAnchored(Ref<Node> node, Vec2 position, float seconds);
    static Tween MoveAnchoredX(Ref<Node> node, float x, float seconds);
    static Tween MoveAnchoredY(Ref<Node> node, float y, float seconds);
    /// Moves in `jumps` arcs of the given height. Linear unless told otherwise.
    static Tween Jump(Ref<Node> node, Vec2 worldPosition, float height, int jumps, float seconds);
    static Tween JumpLocal(Ref<Node> node, Vec2 position, float height, int jumps, float seconds);
    static Tween Path(Ref<Node> node, std::vector<Vec2> worldPoints, float seconds, PathType type = PathType::Linear);
    static Tween PathLocal(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

    static Tween Scale(Ref<Node> node, float scale, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 scale, float seconds);
    static Tween ScaleX(Ref<Node> node, float scale, float seconds);
    static Tween ScaleY(Ref<Node> node, float scale, float seconds);
    /// Turns to a local angle the shorter way round.
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    /// Turns by an angle, which may be many full turns.
    static Tween RotateBy(Ref<Node> node, float degrees, float seconds);
    static Tween Size(Ref<Node> node, Vec2 sizeDelta, float seconds);

    static Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
    static Tween FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds);
    static Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
    static Tween Fill(Ref<Image> image, float amount, float seconds);

    // These swing about the start value, die down, and end exactly on it. `vibrato` is swings a second.
    static Tween PunchScale(Ref<Node> node, Vec2 punch, float seconds, int vibrato = 10);
    static Tween PunchPosition(Ref<Node> node, Vec2 punch, float seconds, int vibrato = 10);
    static Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato = 10);
    static Tween Shake(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 20);

    /// An empty timeline, to be filled in the same frame. A tween put into it is run by it, on the sequence's clock:
    /// set the tween up first. An endless one counts as a single loop.
    static Tween Sequence();
    Tween Append(Tween tween) const;
    /// Starts together with the tween appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float atSeconds, Action action) const;

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// A negative count never ends.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// There and back, so many times; a negative count never ends.
    Tween SetPingPong(int roundTrips = 1) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Jumps to the end value now, and runs from there back to the present value.
    Tween From() const;
    /// Makes it end with `target`, and answer to it in the operations below. A component stands for its node.
    Tween SetTarget(Ref<Object> target) const;
    Tween SetTag(int tag) const;
    Tween SetId(std::string id) const;

    // Each replaces the callback given before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of every loop, the last included.
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    /// Neither completed nor killed. A paused tween is active.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// Stops where it is, without `OnComplete`.
    void Kill() const;
    /// Jumps to the end and calls `OnComplete`. An endless tween goes on.
    void Complete() const;

    // A node and its components count as one target.
    static bool IsTweening(Ref<Object> target);
    static void KillTarget(Ref<Object> target);
    static void CompleteTarget(Ref<Object> target);
    static void PauseTarget(Ref<Object> target);
    static void ResumeTarget(Ref<Object> target);
    // These reach the tweens that exist now; one made afterwards runs.
    static void KillTag(int tag);
    static void PauseTag(int tag);
    static void ResumeTag(int tag);
    static void KillId(std::string_view id);
    static void PauseId(std::string_view id);
    static void ResumeId(std::string_view id);
    static void KillAll();

    /// The frame's step.
    static void StepAll(float scaledSeconds, float realSeconds);

private:
    friend struct TweenState;

    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
