/*
 * Starts routines on the single manager and turns the engine's focus, pause and destroy calls into
 * static events.
 */
#include "foundation/routines/mono_manager.h"

namespace Vostrel {

COMPONENT_FIELDS(MonoManager);

RoutineHandle MonoManager::RunCoroutine(Routine routine) {
    CheckInit();
    return Instance()->StartRoutine(std::move(routine));
}

void MonoManager::OnApplicationFocus(bool hasFocus) {
    OnApplicationPause(!hasFocus);
}

void MonoManager::OnApplicationPause(bool paused) {
    // The new state is stored before raising, so a callback that triggers the same report again
    // raises nothing.
    if (std::exchange(isPausing_, paused) != paused) DoOnPause.Raise(paused);
}

void MonoManager::OnDestroy() {
    DoOnDestroy.Raise();
}

}  // namespace Vostrel
