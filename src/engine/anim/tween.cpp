/*
 * Keeps the running tweens and moves them on in each frame. Running() owns the states, while a
 * Tween holds only a weak pointer, so dropping a handle stops nothing. Setters reach a state
 * through Modify, which ignores empty and ended handles. A tween put into a sequence leaves the
 * list and is run by the sequence from then on. Killing only marks a state; StepAll takes it off
 * the list later.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/anim/tween_state.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

// Never destroyed: at exit its callbacks would let go of objects whose world is already gone.
std::vector<StatePtr>& Running() {
    static auto* tweens = new std::vector<StatePtr>();
    return *tweens;
}

const FreshStart::Hook killAll(
    [] {
        // Marks the states first, so handles used by those destructors already find their tweens
        // ended.
        Tween::KillAll();
        // Dropping their callbacks may run destructors that start tweens.
        const std::vector<StatePtr> ended = std::exchange(Running(), {});
    },
    FreshStart::Phase::Engine);

bool IsLive(const TweenState& state) {
    return state.IsAlive() && !state.completed;
}

// Holds the state through the lock while the change runs, so it survives even if a callback takes
// it off the list.
template <class Change>
void Modify(const std::weak_ptr<TweenState>& handle, Change change) {
    const StatePtr state = handle.lock();
    if (state && IsLive(*state)) change(*state);
}

// An exception from a setter or callback ends this tween alone, and the others still get their
// step.
void SeekGuarded(TweenState& state, float time) {
    try {
        state.Seek(time);
    } catch (...) {
        // It would only fail again in every frame.
        state.ended = true;
        Log::Uncaught("tween");
    }
}

const Object* NodeOf(const Object* object) {
    const auto* component = dynamic_cast<const Component*>(object);
    return component ? &component->node() : object;
}

// A sequence matches when any live item in it does, at any depth. Killing or pausing by target
// therefore acts on the whole sequence, including items that move other nodes.
bool Moves(const TweenState& state, const Object* node) {
    if (!IsLive(state)) return false;
    if (NodeOf(state.target) == node) return true;
    return std::ranges::any_of(state.items, [&](const TweenState::Item& item) { return Moves(*item.tween, node); });
}

// Returns its own list of owners, so callers can run callbacks that start tweens without
// disturbing the loop.
std::vector<StatePtr> Matching(const std::function<bool(const TweenState&)>& matches) {
    std::vector<StatePtr> found;
    for (const StatePtr& state : Running()) {
        if (IsLive(*state) && matches(*state)) found.push_back(state);
    }
    return found;
}

std::vector<StatePtr> WithTarget(const Object* target) {
    // A tween without a target would otherwise match a null one.
    if (!target) return {};
    return Matching([node = NodeOf(target)](const TweenState& state) { return Moves(state, node); });
}

// Looks at the tag of the outermost state only. Unlike Moves, it doesn't search the items of a
// sequence.
std::vector<StatePtr> WithTag(int tag) {
    return Matching([tag](const TweenState& state) { return state.tag == tag; });
}

std::vector<StatePtr> WithId(std::string_view id) {
    // An empty id matches nothing, or it would catch the tweens that were never given one.
    return Matching([id](const TweenState& state) { return !id.empty() && state.id == id; });
}

// Must only mark and never erase, because KillAll passes in Running() itself.
void KillEach(const std::vector<StatePtr>& tweens) {
    for (const StatePtr& state : tweens) state->ended = true;
}

void PauseEach(const std::vector<StatePtr>& tweens, bool paused) {
    for (const StatePtr& state : tweens) state->paused = paused;
}

void RunToEnd(TweenState& state) {
    // Checked again here because in CompleteTarget the callback of one tween may have ended the
    // next. A negative loop count has no end to seek.
    if (IsLive(state) && state.loops >= 0) SeekGuarded(state, state.Length());
}

}  // namespace

Tween TweenState::Launch(TweenState state) {
    state.duration = std::max(0.f, state.duration);
    Tween tween;
    tween.state_ = Running().emplace_back(std::make_shared<TweenState>(std::move(state)));
    return tween;
}

Tween Tween::Delay(float seconds, Action action) {
    TweenState state;
    state.duration = seconds;
    state.onComplete = std::move(action);
    return TweenState::Launch(std::move(state));
}

Tween Tween::Sequence() {
    return TweenState::Launch({});
}

Tween Tween::Append(Tween tween) const {
    // Remembers the start for a later Join. If the sequence is 0.3 long, this tween starts at 0.3,
    // and so does one joined after it.
    Modify(state_, [&](TweenState& s) { Insert(s.lastAppendedAt = s.duration, tween); });
    return *this;
}

Tween Tween::Join(Tween tween) const {
    Modify(state_, [&](TweenState& s) { Insert(s.lastAppendedAt, tween); });
    return *this;
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    Modify(state_, [&](TweenState& s) {
        const StatePtr item = tween.state_.lock();
        // Taking the item off the list hands it over, so it isn't stepped twice. A tween that
        // already sits in a sequence is no longer on the list and is ignored, as is the sequence
        // itself.
        if (item && item.get() != &s && std::erase(Running(), item) > 0) s.Add(atSeconds, item);
    });
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    Modify(state_, [&](TweenState& s) {
        // A Join after this starts with the interval, not after it. With a length of 1 and an
        // interval of 0.5, Join starts at 1 and the next Append at 1.5.
        s.lastAppendedAt = s.duration;
        s.duration += std::max(0.f, seconds);
    });
    return *this;
}

Tween Tween::AppendCallback(Action action) const {
    // Modify serves as a check here. Without it, Delay would start a loose tween for an ended
    // sequence, and the action would run by itself. InsertCallback does the same.
    Modify(state_, [&](TweenState&) { Append(Delay(0, action)); });
    return *this;
}

Tween Tween::InsertCallback(float atSeconds, Action action) const {
    Modify(state_, [&](TweenState&) { Insert(atSeconds, Delay(0, action)); });
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    Modify(state_, [&](TweenState& s) {
        s.ease = ease;
        s.overshoot = overshoot;
        // Drops a curve set earlier, so it doesn't stay beside the new ease.
        s.curve = {};
    });
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    Modify(state_, [&](TweenState& s) { s.curve = std::move(curve); });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Modify(state_, [&](TweenState& s) { s.delay = std::max(0.f, seconds); });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Modify(state_, [&](TweenState& s) {
        // Zero becomes a single loop, while a negative count stays and means endless.
        s.loops = count == 0 ? 1 : count;
        s.loopType = type;
    });
    return *this;
}

Tween Tween::SetPingPong(int roundTrips) const {
    // Three round trips make six loops. -1 becomes -2, which is still endless.
    return SetLoops(2 * roundTrips, LoopType::PingPong);
}

Tween Tween::SetRealTime(bool realTime) const {
    Modify(state_, [&](TweenState& s) { s.realTime = realTime; });
    return *this;
}

Tween Tween::SetRelative() const {
    Modify(state_, [](TweenState& s) { s.relative = true; });
    return *this;
}

Tween Tween::From() const {
    Modify(state_, [](TweenState& s) {
        if (!s.set) return;
        // The start must be read before the swap, since it becomes the end value. Fading to 0 from
        // a present alpha of 1 turns into 0 to 1, and ShowShare then shows the 0 at once. Tweens
        // without a setter, such as delays, are left alone.
        s.ReadStart();
        std::swap(s.from, s.to);
        s.ShowShare(0);
    });
    return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
    Modify(state_, [&](TweenState& s) { s.Aim(target); });
    return *this;
}

Tween Tween::SetTag(int tag) const {
    Modify(state_, [&](TweenState& s) { s.tag = tag; });
    return *this;
}

Tween Tween::SetId(std::string id) const {
    Modify(state_, [&](TweenState& s) { s.id = std::move(id); });
    return *this;
}

Tween Tween::OnStart(Action action) const {
    Modify(state_, [&](TweenState& s) { s.onStart = action; });
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    Modify(state_, [&](TweenState& s) { s.onUpdate = action; });
    return *this;
}

Tween Tween::OnLoop(Action action) const {
    Modify(state_, [&](TweenState& s) { s.onLoop = action; });
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Modify(state_, [&](TweenState& s) { s.onComplete = action; });
    return *this;
}

bool Tween::IsActive() const {
    const StatePtr state = state_.lock();
    return state && IsLive(*state);
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_.lock()->paused;
}

void Tween::Pause() const {
    Modify(state_, [](TweenState& s) { s.paused = true; });
}

void Tween::Resume() const {
    Modify(state_, [](TweenState& s) { s.paused = false; });
}

void Tween::Kill() const {
    Modify(state_, [](TweenState& s) { s.ended = true; });
}

void Tween::Complete() const {
    Modify(state_, RunToEnd);
}

bool Tween::IsTweening(Ref<Object> target) {
    return !WithTarget(target).empty();
}
void Tween::KillTarget(Ref<Object> target) {
    KillEach(WithTarget(target));
}
void Tween::PauseTarget(Ref<Object> target) {
    PauseEach(WithTarget(target), true);
}
void Tween::ResumeTarget(Ref<Object> target) {
    PauseEach(WithTarget(target), false);
}
void Tween::KillTag(int tag) {
    KillEach(WithTag(tag));
}
void Tween::PauseTag(int tag) {
    PauseEach(WithTag(tag), true);
}
void Tween::ResumeTag(int tag) {
    PauseEach(WithTag(tag), false);
}
void Tween::KillId(std::string_view id) {
    KillEach(WithId(id));
}
void Tween::PauseId(std::string_view id) {
    PauseEach(WithId(id), true);
}
void Tween::ResumeId(std::string_view id) {
    PauseEach(WithId(id), false);
}
void Tween::KillAll() {
    KillEach(Running());
}

void Tween::CompleteTarget(Ref<Object> target) {
    // A sequence that moves the target in just one of its items is completed as a whole.
    for (const StatePtr& state : WithTarget(target)) RunToEnd(*state);
}

void Tween::StepAll(float scaledSeconds, float realSeconds) {
    // A copy, so a tween that a callback starts takes its first step in the next frame. It also keeps the ended ones
    // until the list is in order again, since dropping their callbacks can run destructors.
    const std::vector<StatePtr> tweens = Running();
    for (const StatePtr& state : tweens) {
        // Checked at each turn, because a callback earlier in this loop may have killed or paused
        // the tween. A paused one gathers no time.
        if (!IsLive(*state) || state->paused) continue;
        state->elapsed += state->realTime ? realSeconds : scaledSeconds;
        // Time beyond the delay isn't lost: with a delay of 0.5 and 0.6 elapsed, the first seek
        // goes to 0.1.
        if (state->elapsed >= state->delay) SeekGuarded(*state, static_cast<float>(state->elapsed - state->delay));
    }
    // Also sweeps out the tweens killed or completed through handles since the last step.
    std::erase_if(Running(), [](const StatePtr& state) { return !IsLive(*state); });
}

}  // namespace engine
