/*
 * Holds back each first tap for timeBetweenTaps, then reports it to UIFocusHelper as single unless
 * a second one came in time.
 */
#include "ui/guide/focus_action_handle.h"

#include "foundation/routines/mono_extensions.h"
#include "ui/guide/ui_focus_helper.h"

COMPONENT_FIELDS(FocusActionHandle, focusIndex, timeBetweenTaps);

void FocusActionHandle::OnPointerDown(const Pointer&) {
    // With 0.25 seconds allowed, taps at 10.0 and 10.2 make a double. The waiting routine is
    // stopped first, or the single tap would be reported too.
    if (doubleTapInitialized && Clock::Time() - firstTapTime < timeBetweenTaps) {
        StopAllRoutines();
        return Tap(true);
    }
    MonoExtensions::InvokeSafe(this, [this] { Tap(false); }, timeBetweenTaps);
    if (!std::exchange(doubleTapInitialized, true)) firstTapTime = Clock::Time();
}

void FocusActionHandle::Tap(bool twice) {
    doubleTapInitialized = false;
    UIFocusHelper::Instance()->OnTapFocus(focusIndex, twice);
}
