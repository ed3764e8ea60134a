/*
 * Steps a 64-bit state by a constant and mixes it into 32-bit draws, from which the ranges are
 * scaled; the free functions use one shared generator.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

RandomGenerator::RandomGenerator() : state_(Random::Generator().Next()) {}

// SplitMix64: the standard distributions differ between libraries, and a seed must not.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    // Widened first, as max - min can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    // A 31-bit draw keeps the product within 64 bits. For Range(0, 10), a halved draw of 2^30
    // gives 10 * 2^30 / 2^31 = 5.
    return static_cast<int>(min + span * (Next() >> 1) / (std::int64_t{1} << 31));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

namespace Random {

RandomGenerator& Generator() {
    static RandomGenerator generator(std::random_device{}());
    return generator;
}

void Seed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}
int Range(int min, int max) {
    return Generator().Range(min, max);
}
float Range(float min, float max) {
    return Generator().Range(min, max);
}
float Value() {
    return Generator().Value();
}

}  // namespace Random
}  // namespace engine
