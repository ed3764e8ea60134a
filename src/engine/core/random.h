#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// A seeded sequence that is the same on every machine.
class RandomGenerator {
public:
    // Takes its seed from the shared generator, so that one seed still repeats the whole run.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint32_t Next();
    // From min up to but not including max; min when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);
    // From 0 up to but not including 1.
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Range(0, n)], list[n - 1]);
    }

private:
    std::uint64_t state_;
};

// The generator that the whole game shares.
namespace Random {

RandomGenerator& Generator();
void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace engine
