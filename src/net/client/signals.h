/// Static fields that the server client reads or writes but that belong to classes above it.
/// Each of those classes inherits its struct, so `GameData::goldIsSave` reads as it should.
#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace quorix {

/// Inherited by GameData.
struct PlayerSignals {
    /// The player's key on the server. Set before the first worker starts and constant afterwards.
    static inline std::string deviceOnlyLogo;
    /// A save of the gold was confirmed and the gold watcher has not committed it yet.
    static inline std::atomic<bool> goldIsSave = false;
    /// The sign-in has loaded the player; failed saves are counted only from then on.
    static inline std::atomic<bool> IsIntoGame = false;
};

/// Inherited by LoadLocalServerData.
struct BootstrapSignals {
    /// The channel exists. The stores send nothing before.
    static inline std::atomic<bool> serverInitIsSuccess = false;
};

/// Inherited by ServiceMonitor.
struct ServiceSignals {
    static inline std::atomic<int> serviceSaveDataFailTimes = 0;
};

/// Inherited by BigGiftBagPanel.
struct BigGiftBagSignals {
    /// Read by the worker of a gift-bag save, so set it before that save starts.
    static inline std::function<void()> BigGiftBagCallEvent;
    static inline std::atomic<bool> BigGiftBagSaveResult = false;
};

}  // namespace quorix
