/*
 * Shares a loop's indices among a few short-lived threads and the caller through one atomic
 * counter. A process-wide flag, read as each side thread starts, decides whether that thread
 * lowers its priority.
 */
#include "engine/core/side_threads.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int kLowestPriority = 19;

std::atomic<bool> givingWay = false;

}  // namespace

void SetSideThreadsGiveWay(bool giveWay) {
    givingWay = giveWay;
}

void TakeLowestPriority() {
    // This thread's own priority, which ends with it.
    if (givingWay) setpriority(PRIO_PROCESS, gettid(), kLowestPriority);
}

void ForEachOnSideThreads(std::size_t count, const std::function<void(std::size_t index)>& work) {
    constexpr unsigned kMostThreads = 8;
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
            sched_yield();
        }
    };
    // hardware_concurrency may return 0, hence the floor of one. A count of 0 starts no thread.
    const std::size_t threads =
        std::min<std::size_t>({count, std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
    // Declared after next and take, so its destructor joins the threads before what they refer to
    // is gone.
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < threads; ++i) {
        others.emplace_back([&] {
            TakeLowestPriority();
            take();
        });
    }
    take();
}

}  // namespace engine
