#pragma once

#include "engine/scene/time.h"

namespace quorix {

/// Times one hold. Its component calls `Press` and `Release` from its pointer events, `Release` also when
/// hidden, and `Tick` once a frame.
class LongPress {
public:
    enum class Clock { Game, Real };

    constexpr LongPress(float seconds, Clock clock) : seconds_(seconds), clock_(clock) {}

    void Press() {
        held_ = true;
        fired_ = false;
        elapsed_ = 0;
    }
    void Release() { held_ = false; }

    /// True once per hold, in the frame in which it has lasted long enough.
    bool Tick() {
        if (!held_ || fired_) return false;
        elapsed_ += clock_ == Clock::Real ? Time::RealDelta() : Time::Delta();
        fired_ = elapsed_ + kTimeTolerance >= seconds_;
        return fired_;
    }

    bool IsHeld() const { return held_; }
    /// Held for at least a frame, and not yet long.
    bool IsTap() const { return held_ && !fired_ && elapsed_ > 0; }
    /// The last hold became a long press.
    bool HasFired() const { return fired_; }

private:
    float seconds_;
    Clock clock_;
    float elapsed_ = 0;
    bool held_ = false;
    bool fired_ = false;
};

}  // namespace quorix
