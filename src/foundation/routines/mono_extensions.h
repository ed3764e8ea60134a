#pragma once

#include "engine/engine.h"

// Delayed and repeating calls in real time. They end for good when their owner is hidden or destroyed, so the action
// may capture the owner's `this` as it is.
//     tick = MonoExtensions::InvokeRepeatingSafe(this, [this] { ShowTimeLeft(); }, WaitRealSeconds(0),
//     WaitRealSeconds(1));
namespace MonoExtensions {

RoutineHandle InvokeSafe(Ref<Component> owner, Action action, float delay);
RoutineHandle InvokeRepeatingSafe(Ref<Component> owner, Action action, Wait first, Wait repeat);

// The same as routines that are not yet started.
Routine InvokeSafeRoutine(Action action, float delay);
Routine InvokeSafeRepeatingRoutine(Action action, Wait first, Wait repeat);
Routine InvokeSafeRepeatingRoutine(Action action, float delay, float repeatRate);

}  // namespace MonoExtensions
