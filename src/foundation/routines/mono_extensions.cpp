/*
 * Builds coroutines that wait and then call an action, once or repeatedly, and starts them on the
 * owner component.
 */
#include "foundation/routines/mono_extensions.h"

namespace MonoExtensions {

RoutineHandle InvokeSafe(Ref<Component> owner, Action action, float delay) {
    return owner->StartRoutine(InvokeSafeRoutine(action, delay));
}

RoutineHandle InvokeRepeatingSafe(Ref<Component> owner, Action action, Wait first, Wait repeat) {
    return owner->StartRoutine(InvokeSafeRepeatingRoutine(action, first, repeat));
}

Routine InvokeSafeRoutine(Action action, float delay) {
    co_await WaitRealSeconds(delay);
    action();
}

Routine InvokeSafeRepeatingRoutine(Action action, Wait first, Wait repeat) {
    co_await first;
    // The loop has no exit of its own, so it runs until the routine is stopped from outside or the
    // action throws.
    while (true) {
        action();
        co_await repeat;
    }
}

Routine InvokeSafeRepeatingRoutine(Action action, float delay, float repeatRate) {
    // Not a coroutine itself: it hands back the other overload's routine.
    return InvokeSafeRepeatingRoutine(action, WaitRealSeconds(delay), WaitRealSeconds(repeatRate));
}

}  // namespace MonoExtensions
