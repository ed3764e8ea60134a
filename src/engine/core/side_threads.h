#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Runs `work(index)` for each index from 0 up to `count` on up to eight threads, the calling one among them, in order
/// of index as threads come free. The others give way after each index, and while a window opens they run at the
/// lowest priority: the window's thread, as the driver starts, visits each CPU in turn, and takes it from them at once
/// rather than after a tick.
void ForEachOnSideThreads(std::size_t count, const std::function<void(std::size_t index)>& work);

/// Whether the side threads made from now on take the lowest priority. Only while the window opens: later the game's
/// thread waits for them, and beside other work at the normal priority they would hardly run.
void SetSideThreadsGiveWay(bool giveWay);

/// Puts the calling thread, one of its own that works behind the game's, at the lowest priority while side threads
/// give way.
void TakeLowestPriority();

}  // namespace engine
