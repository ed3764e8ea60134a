#pragma once

#include <chrono>

namespace engine {

// Time as a peer experiences it, which passes even while the game's clock is virtual.
class Stopwatch {
public:
    void Restart() { start_ = std::chrono::steady_clock::now(); }
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
