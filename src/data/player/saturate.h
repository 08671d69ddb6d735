/// Stored numbers are outside input, so sums of them are formed in 64 bits and brought back with this.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorix {

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingSum(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

}  // namespace quorix
