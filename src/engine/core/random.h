#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace quorix {

/// A small generator whose sequence depends on nothing but its seed, on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    /// From `from` up to but not including `to`. Equal bounds give that value; with `to` below `from`
    /// the draw runs downwards, again without `to`.
    int Range(int from, int to);
    /// From `from` up to `to`.
    float Between(float from, float to);

private:
    uint64_t Next();

    uint64_t state_;
};

/// The game's dice. The rules draw from `Range`; whatever only changes the picture draws from `Looks`,
/// so that a seed replays the same game however it is shown.
class Random {
public:
    using Forced = std::function<std::optional<int>(int from, int to)>;

    /// As `RandomStream::Range`; usable from any thread.
    static int Range(int from, int to);
    /// Main thread only.
    static RandomStream& Looks();

    /// Until this is called the seed differs from run to run.
    static void Seed(uint64_t seed);
    /// Lets a test decide draws: `forced` answers a value, or nothing to leave that draw to chance.
    static void Force(Forced forced);
};

}  // namespace quorix
