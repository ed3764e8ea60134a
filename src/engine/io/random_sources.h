#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/random.h"

// The draws that no seed repeats in the shipped game: the system's secure bytes, and generators seeded from the
// clock. A test or a scripted run draws them from the shared generator instead, so that its seed repeats them too.
namespace engine::RandomSources {

// Below n (1 < n) and unbiased: b mod n of a secure byte b, drawn again while b >= n * (255 div n); over four bytes
// where one cannot cover n.
int SecureIndex(int n);
// A new generator, seeded from the clock as it is made.
RandomGenerator ClockSeeded();

void UseSharedGenerator();
// The secure bytes from `bytes`, to try the draws themselves.
void UseBytes(std::function<std::uint8_t()> bytes);
void UseSystem();

}  // namespace engine::RandomSources
