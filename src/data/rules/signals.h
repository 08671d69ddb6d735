/// Static fields that the rules write but that belong to classes above them. Each class inherits its struct.
#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace quorix {

/// A text that any thread may read or replace.
class SharedText {
public:
    explicit SharedText(std::string text) : text_(std::move(text)) {}

    std::string Get() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }
    void Set(std::string text) {
        const std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

/// Inherited by PlayerInfo.
struct PlayerInfoSignals {
    static constexpr char kStartingScore[] = "1600";
    static inline SharedText rankScore{kStartingScore};
};

/// Inherited by PlayAdManager.
struct FreeAdSignals {
    static inline bool freeIsAd = true;
};

}  // namespace quorix
