/*
 * Runs an action after a delay, in a routine on the singleton that owns the action until then.
 */
#include "content/download/download_coroutine_runner.h"

COMPONENT_FIELDS(DownloadCoroutineRunner);

namespace {

Routine WaitAndRun(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

void DownloadCoroutineRunner::RunAfter(float seconds, Action action) {
    Instance()->StartRoutine(WaitAndRun(seconds, std::move(action)));
}
