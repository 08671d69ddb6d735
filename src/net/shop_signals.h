#pragma once

#include <atomic>
#include <functional>

namespace quorix {

/// Inherited by ShopPanel, and written by the counter of the shop's period and by the ad rewards.
struct ShopSignals {
    /// The shop must take one countdown step although the counter stands at the end of the period.
    static inline std::atomic<bool> startReset = false;
    /// The purchase that waits for more card slots.
    static inline std::function<void()> buyShopping;
};

}  // namespace quorix
