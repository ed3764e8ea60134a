/*
 * Holds one record of focus, pause and the wish to quit for the whole process, and passes changes
 * on. A setter stores the new value before it tells anyone, so a hook that asks for the focus
 * already reads the new one, and a repeated value tells nobody.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/fresh_start.h"
#include "engine/io/prefs.h"
#include "engine/scene/world.h"

namespace engine::Lifecycle {
namespace {

struct State {
    bool hasFocus = true;
    bool paused = false;
    bool quitRequested = false;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
};

// Made on the first call, so static initialisers elsewhere may already use it. It is never
// deleted, so it also outlives static objects that reach for it while the process ends.
State& TheState() {
    static State& state = *new State;
    // Who listens at launch listens again after a fresh start, and nobody else.
    static const FreshStart::Keep atLaunch{state.focusChanged, state.pauseChanged, state.quitting};
    return state;
}

const FreshStart::Hook launch(
    [] {
        State& state = TheState();
        state.hasFocus = true;
        state.paused = false;
        state.quitRequested = false;
    },
    FreshStart::Phase::Engine);

}  // namespace

bool HasFocus() {
    return TheState().hasFocus;
}
Event<bool>& FocusChanged() {
    return TheState().focusChanged;
}
Event<bool>& PauseChanged() {
    return TheState().pauseChanged;
}
Event<>& Quitting() {
    return TheState().quitting;
}
void RequestQuit() {
    TheState().quitRequested = true;
}
bool QuitRequested() {
    return TheState().quitRequested;
}

void SetFocus(bool hasFocus) {
    if (std::exchange(TheState().hasFocus, hasFocus) == hasFocus) return;
    World::NotifyFocus(hasFocus);
    FocusChanged().Raise(hasFocus);
}

void SetPaused(bool paused) {
    if (std::exchange(TheState().paused, paused) == paused) return;
    World::NotifyPause(paused);
    PauseChanged().Raise(paused);
}

void Shutdown() {
    World::NotifyQuit();
    Quitting().Raise();
    Prefs::Commit();
}

}  // namespace engine::Lifecycle
