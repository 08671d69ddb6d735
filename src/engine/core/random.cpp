/*
 * Holds two separate generators, so that draws for the picture do not shift those for the rules.
 * Rule draws take a lock and first ask the forced function, if one is set; `Looks` hands out its
 * stream without locking.
 */
#include "engine/core/random.h"

#include <cstdlib>
#include <mutex>
#include <random>

namespace quorix {
namespace {

uint64_t FreshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

std::mutex rulesMutex;
RandomStream rules{FreshSeed()};
RandomStream looks{FreshSeed()};
Random::Forced forcedDraws;

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomStream::Range(int from, int to) {
    // Avoids a modulo by zero, and uses up no number.
    if (from == to) return from;
    // Widened to 64 bits so that the full int range fits. From 5 to 2 the span is 3, which gives
    // 5, 4 or 3.
    const auto span = static_cast<uint64_t>(std::llabs(int64_t{to} - from));
    const auto offset = static_cast<int64_t>(Next() % span);
    return static_cast<int>(from < to ? from + offset : from - offset);
}

float RandomStream::Between(float from, float to) {
    constexpr int kFloatBits = 24;
    // 24 bits fit a float exactly, so `unit` stays below 1.
    const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return from + (to - from) * unit;
}

int Random::Range(int from, int to) {
    const std::lock_guard lock(rulesMutex);
    if (forcedDraws) {
        // Runs with the lock held, so the function must not call `Range`, `Seed` or `Force`
        // itself.
        if (const auto value = forcedDraws(from, to)) return *value;
    }
    return rules.Range(from, to);
}

RandomStream& Random::Looks() {
    return looks;
}

void Random::Seed(uint64_t seed) {
    const std::lock_guard lock(rulesMutex);
    rules = RandomStream(seed);
    looks = RandomStream(~seed);
}

void Random::Force(Forced forced) {
    const std::lock_guard lock(rulesMutex);
    forcedDraws = std::move(forced);
}

}  // namespace quorix
