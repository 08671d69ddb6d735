#pragma once

#include <atomic>

namespace quorix {

/// Inherited by ShopPanel, and written by the counter of the shop's period.
struct ShopSignals {
    /// The shop must take one countdown step although the counter stands at the end of the period.
    static inline std::atomic<bool> startReset = false;
};

}  // namespace quorix
