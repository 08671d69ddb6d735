/// The steps that the battle's arithmetic is made of, defined for every input.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/player/saturate.h"
#include "engine/core/random.h"

namespace quorix {

/// Drops the fraction. What is no number gives 0, and what is too large the nearest int.
inline int Truncate(float value) {
    constexpr float kBeyondInt = 4e9f;
    return std::isnan(value)
               ? 0
               : SaturateToInt(static_cast<int64_t>(std::clamp(value, -kBeyondInt, kBeyondInt)));
}

/// 35 percent is 0.35.
constexpr float Share(int percent) {
    return static_cast<float>(percent) / 100;
}

constexpr float PercentOf(float percent, int amount) {
    return percent / 100 * static_cast<float>(amount);
}

inline bool RollPercent(int chance) {
    return Random::Range(1, 101) <= chance;
}

}  // namespace quorix
