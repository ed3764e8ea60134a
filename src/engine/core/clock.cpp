/*
 * Keeps scaled game time, unscaled time and the wall clock. The first two advance only in
 * BeginFrame, so everything that reads them within a frame sees the same values. On a virtual
 * clock the wall clock is worked out from unscaled time as well, and moves only with frames and
 * jumps.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/fresh_start.h"

namespace engine::Clock {
namespace {

// After a stall the game slows down instead of leaping ahead.
constexpr double kLongestGameStep = 1.0 / 3;

// A fresh start does not reset this, so on a real clock RealTime runs on across it.
const auto launch = std::chrono::steady_clock::now();

double gameTime = 0;
double unscaledTime = 0;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float timeScale = 1;
int frameCount = 0;

bool isVirtual = false;
std::int64_t virtualLaunchTicks = 0;
std::int64_t virtualOffsetTicks = 0;
std::int64_t jumpedTicks = 0;

const FreshStart::Hook relaunch(
    [] {
        gameTime = unscaledTime = 0;
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        frameCount = 0;
        isVirtual = false;
        virtualLaunchTicks = virtualOffsetTicks = jumpedTicks = 0;
    },
    FreshStart::Phase::Engine);

std::int64_t ToTicks(double seconds) {
    return std::llround(seconds * kTicksPerSecond);
}

}  // namespace

double Time() {
    return gameTime;
}
float DeltaTime() {
    return deltaTime;
}
float TimeScale() {
    return timeScale;
}
void SetTimeScale(float scale) {
    // Game time can stand still but not run backwards.
    timeScale = std::max(scale, 0.f);
}
double UnscaledTime() {
    return unscaledTime;
}
float UnscaledDeltaTime() {
    return unscaledDeltaTime;
}
int FrameCount() {
    return frameCount;
}
bool IsVirtual() {
    return isVirtual;
}

double RealTime() {
    if (isVirtual) return unscaledTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
}

std::int64_t UtcTicks() {
    if (isVirtual) return virtualLaunchTicks + ToTicks(unscaledTime) + jumpedTicks;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count() + jumpedTicks;
}

std::int64_t LocalOffsetTicks() {
    if (isVirtual) return virtualOffsetTicks;
    // UtcTicks includes the jumps, so a jump into or out of summer time changes the offset too.
    const std::time_t now = (UtcTicks() - kUnixEpochTicks) / kTicksPerSecond;
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so it is negative to the west.
    return local.tm_gmtoff * kTicksPerSecond;
}

void UseVirtual(std::int64_t utcTicks, std::int64_t localOffsetTicks) {
    isVirtual = true;
    // Worked back to unscaled time 0, so that UtcTicks gives exactly `utcTicks` now. With 5
    // seconds already run, 5 are taken off here and added again there.
    virtualLaunchTicks = utcTicks - ToTicks(unscaledTime);
    virtualOffsetTicks = localOffsetTicks;
    // A time taken from UtcTicks already contains the jumps, and keeping them would count them
    // twice.
    jumpedTicks = 0;
}

void JumpWallClock(double seconds) {
    jumpedTicks += ToTicks(seconds);
}

void BeginFrame(double realSeconds) {
    // The cap comes before the scale, and applies to game time only. A stall of 2 seconds at scale
    // 0.5 moves game time by 1/3 * 0.5 = 1/6 second, but unscaled time by the full 2.
    const double gameStep = std::min(realSeconds, kLongestGameStep) * timeScale;
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(realSeconds);
    unscaledTime += realSeconds;
    deltaTime = static_cast<float>(gameStep);
    // Adds the double and not the rounded deltaTime, so that float errors do not pile up over a
    // long run.
    gameTime += gameStep;
}

}  // namespace engine::Clock
