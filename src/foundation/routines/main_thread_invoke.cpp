/*
 * Threads put callbacks into a mutex-guarded queue, and Update empties it in order of arrival.
 */
#include "foundation/routines/main_thread_invoke.h"

#include <mutex>

namespace {

std::mutex queueMutex;
std::deque<std::function<void()>> queue;

std::function<void()> TakeNext() {
    // The lock covers only the removal, so a callback runs unlocked and may call Enqueue itself;
    // what it adds runs in the same Update.
    const std::lock_guard lock(queueMutex);
    if (queue.empty()) return nullptr;
    std::function<void()> next = std::move(queue.front());
    queue.pop_front();
    return next;
}

}  // namespace

COMPONENT_FIELDS(MainThreadInvoke);

Ref<MainThreadInvoke> MainThreadInvoke::Instance() {
    static Ref<MainThreadInvoke> instance;
    if (!instance) instance = Scenes::FindComponent<MainThreadInvoke>();
    return instance;
}

void MainThreadInvoke::Enqueue(std::function<void()> callback) {
    // An empty function must stay out, because Update takes one as the end of the queue.
    if (!callback) return;
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(callback));
}

void MainThreadInvoke::Awake() {
    Scenes::Persist(node());
}

void MainThreadInvoke::Update() {
    while (const std::function<void()> callback = TakeNext()) callback();
}
