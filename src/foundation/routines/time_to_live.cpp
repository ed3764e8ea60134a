/*
 * Init arms a countdown that Update lowers by each frame's time until it completes.
 */
#include "foundation/routines/time_to_live.h"

COMPONENT_FIELDS(TimeToLive, timeToLive, isAutoRun, isDestroyWhenCompleted);

void TimeToLive::Init(float time, Action callback, int destroyWhenCompleted) {
    if (time > 0) timeToLive = time;
    if (callback) onCompleted = callback;
    if (destroyWhenCompleted >= 0) isDestroyWhenCompleted = destroyWhenCompleted > 0;
    isRun_ = true;
    timeReal_ = timeToLive;
}

void TimeToLive::OnEnable() {
    if (isAutoRun) Init();
}

void TimeToLive::Update() {
    if (!isRun_) return;
    if (timeReal_ > 0) {
        timeReal_ -= Clock::DeltaTime();
        // Completion waits for the next Update, even when this step reached zero.
        return;
    }
    timeReal_ = 0;
    // Cleared before the callback, so that a callback may call Init to start a new count.
    isRun_ = false;
    onCompleted();
    if (isDestroyWhenCompleted) Destroy(node());
}
