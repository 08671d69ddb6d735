#pragma once

#include <cstdint>

namespace quorix {

/// The clocks of the current frame, in seconds. Game time follows the time scale; real time does not.
/// Nothing here reads the machine's clock: `World::Step` is handed the time that has passed.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer stall counts as this much game time.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Game time of this frame, or of the step inside `OnFixedUpdate`.
    static float Delta() { return delta_; }
    static float RealDelta() { return realDelta_; }
    static double Now() { return now_; }
    static double RealNow() { return realNow_; }
    static uint64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    /// Takes effect with the next frame; 0 pauses.
    static void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    friend class World;

    static constexpr int kFirstFrameRate = 60;

    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline uint64_t frame_ = 0;
    static inline float scale_ = 1;
    static inline int targetFrameRate_ = kFirstFrameRate;
};

/// Forgives the rounding of summed frame times, so that thirty frames of 1/30 s make a second.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace quorix
