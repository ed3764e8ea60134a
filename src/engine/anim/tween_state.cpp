/*
 * Plays a tween or a sequence through its loops. `Seek` goes forwards, reads the start value the
 * first time, steps through the loops it passes and runs the callbacks; `PoseAt` shows the values
 * of a moment without them. A sequence passes the time on to its items, by `Seek` in forward loops
 * and by posing in backward ones.
 */
#include "engine/anim/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void TweenState::Seek(float time) {
    if (!started) {
        started = true;
        ReadStart();
        onStart();
    }

    const bool finishes = loops >= 0 && time >= Length();
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    const int loopNow = finishes ? lastLoop : duration > 0 ? std::min(static_cast<int>(time / duration), lastLoop) : 0;
    while (loop < loopNow && IsAlive()) {
        // A long step may pass whole loops; showing the end of each lets the items finish and call
        // back.
        if (!items.empty()) ShowLoopAt(duration);
        ++loop;
        if (!RunsBackwards()) RewindItems();
        onLoop();
    }

    if (IsAlive()) ShowLoopAt(finishes ? duration : time - duration * static_cast<float>(loop));
    if (IsAlive()) onUpdate();
    if (!finishes || !IsAlive()) return;
    completed = true;
    // The last loop counts too, so 3 loops make 3 calls. This callback may end the tween, hence
    // the check below.
    onLoop();
    if (!ended) onComplete();
}

void TweenState::Aim(Ref<Object> object) {
    target = object;
    // Tells a target that is gone from none at all, which `IsAlive` treats differently.
    hasTarget = true;
}

void TweenState::Add(float at, const std::shared_ptr<TweenState>& tween) {
    // An endless tween would give the sequence no usable length.
    if (tween->loops < 0) tween->loops = 1;
    const float start = at + tween->delay;
    items.insert(std::ranges::upper_bound(items, start, {}, &Item::at), {start, tween});
    duration = std::max(duration, start + tween->Length());
}

void TweenState::ReadStart() {
    if (!get || std::exchange(hasStartValue, true)) return;
    from = get();
    if (relative) to = from + to;
}

void TweenState::ShowShare(float share) {
    TweenValue value = shape ? shape(from, to, share) : share == 1 ? to : from + (to - from) * share;
    // Moving from 0 to 10, loop 2 adds 20.
    if (loopType == LoopType::Incremental) value = value + (to - from) * static_cast<float>(loop);
    set(value);
}

void TweenState::ShowLoopAt(float time) {
    if (items.empty() || RunsBackwards()) return PoseLoopAt(time);

    // Rounding must not leave the last tween a hair short of its end.
    const bool atEnd = time >= duration;
    for (std::size_t i = 0; i < items.size() && IsAlive(); ++i) {
        // A copy stays valid even if a callback changes `items`.
        const Item item = items[i];
        if (item.tween->completed || !item.tween->IsAlive() || time < item.at) continue;
        item.tween->Seek(atEnd ? item.tween->Length() : time - item.at);
    }
}

// Shows the values of any moment, without callbacks.
void TweenState::PoseAt(float time) {
    if (!started || !IsAlive()) return;
    time = Clamp(time, 0.f, Length());
    loop = duration > 0 ? std::min(static_cast<int>(time / duration), loops - 1) : 0;
    PoseLoopAt(time - duration * static_cast<float>(loop));
}

void TweenState::PoseLoopAt(float time) {
    if (set) {
        const float forwards = duration > 0 ? Clamp01(time / duration) : 1;
        const float t = RunsBackwards() ? 1 - forwards : forwards;
        ShowShare(curve.IsEmpty() ? Eased(ease, t, overshoot) : curve.Evaluate(t));
    }

    // Of two tweens on one value, one that has begun wins over one to come; of those to come, the first.
    const float moment = RunsBackwards() ? duration - time : time;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (moment < item->at) item->tween->PoseAt(0);
    }
    for (const Item& item : items) {
        if (moment >= item.at) item.tween->PoseAt(moment - item.at);
    }
}

void TweenState::RewindItems() {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        item->tween->PoseAt(0);
        item->tween->RewindItems();
        // `started` stays set, so the next loop keeps the start value and does not repeat
        // `onStart`.
        item->tween->completed = false;
    }
}

}  // namespace engine
