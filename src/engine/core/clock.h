#pragma once

#include <cstdint>

// Every clock of the game. Tests and scripts make it virtual, and then time passes only by frames.
namespace engine::Clock {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr float kFixedDeltaTime = 0.02f;

// Game time in seconds: it follows the time scale and stands still within a frame.
double Time();
float DeltaTime();
float TimeScale();
void SetTimeScale(float scale);

// Seconds since launch at the start of this frame, whatever the time scale.
double UnscaledTime();
float UnscaledDeltaTime();
int FrameCount();

// Seconds since launch, read now.
double RealTime();
// The wall clock, in ticks of 100 ns since the year 1, and what the local time zone adds to it.
std::int64_t UtcTicks();
std::int64_t LocalOffsetTicks();

void UseVirtual(std::int64_t utcTicks, std::int64_t localOffsetTicks = 0);
bool IsVirtual();
// Moves the wall clock without any frame passing.
void JumpWallClock(double seconds);

// Called by the frame.
void BeginFrame(double realSeconds);

}  // namespace engine::Clock
