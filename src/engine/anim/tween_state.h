#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"

namespace engine {

/// Up to four numbers that a tween moves together.
struct TweenValue {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    TweenValue operator+(TweenValue b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    TweenValue operator-(TweenValue b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    TweenValue operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
};

/// What a `Tween` handle points to. The frame owns it until it ends, or the sequence that it was put into does.
struct TweenState {
    struct Item {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Hands the tween to the frame.
    static Tween Launch(TweenState state);

    /// Moves forwards to `time`, counted from the end of the delay, and runs the callbacks on the way.
    void Seek(float time);
    /// All of its loops, without the delay.
    float Length() const { return duration * static_cast<float>(loops); }
    bool IsAlive() const { return !ended && (!hasTarget || target); }
    void Aim(Ref<Object> object);
    void Add(float at, const std::shared_ptr<TweenState>& tween);
    void ReadStart();
    void ShowShare(float share);

    // The value. Delays and sequences have none.
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    /// Replaces the straight line between `from` and `to`.
    std::function<TweenValue(TweenValue from, TweenValue to, float share)> shape;
    TweenValue from;
    TweenValue to;
    bool relative = false;
    bool hasStartValue = false;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Curve curve;
    bool realTime = false;

    Ref<Object> target;
    bool hasTarget = false;
    std::optional<int> tag;
    std::string id;

    Action onStart;
    Action onUpdate;
    Action onLoop;
    Action onComplete;

    /// A sequence's tweens, in the order in which they start.
    std::vector<Item> items;
    float lastAppendedAt = 0;

    double elapsed = 0;
    int loop = 0;
    bool started = false;
    bool paused = false;
    bool completed = false;
    bool ended = false;

private:
    bool RunsBackwards() const { return loopType == LoopType::PingPong && loop % 2 == 1; }
    void ShowLoopAt(float time);
    void PoseAt(float time);
    void PoseLoopAt(float time);
    void RewindItems();
};

}  // namespace engine
