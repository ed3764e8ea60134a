#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Runs `work(index)` for each index from 0 up to `count` on up to eight threads, the calling one among them, in order
/// of index as threads come free. The others run at the lowest priority and give way after each index: the window's
/// thread, as the driver starts, visits each CPU in turn, and takes it from them at once rather than after a tick.
void ForEachOnSideThreads(std::size_t count, const std::function<void(std::size_t index)>& work);

/// Puts the calling thread, one of its own that works behind the game's, at the lowest priority, as the side threads.
void TakeLowestPriority();

}  // namespace engine
