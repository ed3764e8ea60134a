/*
 * Draws secure bytes and clock seeds, or uses another source that a Use function has chosen for
 * the whole program until the next such call. SecureIndex builds its number from SecureByte,
 * except with the shared generator, which it asks directly.
 */
#include "engine/io/random_sources.h"

#include <chrono>

#include "engine/io/crypto.h"

namespace engine::RandomSources {
namespace {

enum class Source { System, Shared, Bytes };
Source source = Source::System;
std::function<std::uint8_t()> givenBytes;

std::uint8_t SecureByte() {
    if (source == Source::Bytes) return givenBytes();
    return static_cast<std::uint8_t>(Crypto::RandomBytes(1)[0]);
}

}  // namespace

int SecureIndex(int n) {
    if (source == Source::Shared) return Random::Range(0, n);
    if (n <= 255) {
        // For n = 6 this is 6 * 42 = 252: bytes 252 to 255 are drawn again, and each remainder has
        // 42 bytes that give it.
        const int bound = n * (255 / n);
        int b = SecureByte();
        while (b >= bound) b = SecureByte();
        return b % n;
    }
    const std::uint64_t bound = n * (std::uint64_t{0xFFFFFFFF} / n);
    std::uint64_t drawn;
    do {
        drawn = 0;
        for (int i = 0; i < 4; ++i) drawn = drawn << 8 | SecureByte();
    } while (drawn >= bound);
    return static_cast<int>(drawn % n);
}

RandomGenerator ClockSeeded() {
    // With another source the clock is not read at all.
    if (source != Source::System) return RandomGenerator();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return RandomGenerator(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void UseSharedGenerator() {
    source = Source::Shared;
    givenBytes = nullptr;
}

void UseBytes(std::function<std::uint8_t()> bytes) {
    source = Source::Bytes;
    givenBytes = std::move(bytes);
}

void UseSystem() {
    source = Source::System;
    givenBytes = nullptr;
}

}  // namespace engine::RandomSources
