#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace quorix {

class GameObject;
struct RunningTween;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };
enum class LoopType { Restart, Yoyo };

float Eased(Ease ease, float t);

/// Names a tween, to set it up or control it; harmless to keep after the tween has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> running) : running_(std::move(running)) {}

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all; with `Yoyo` every second time runs backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    /// Counts real time, so neither pause nor speed affects it.
    Tween SetRealTime() const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    void Pause() const;
    void Play() const;
    /// Ends it where it stands, without its completion.
    void Kill() const;

private:
    std::weak_ptr<RunningTween> running_;
};

/// Starts tweens. A tween reads its start value when it first advances, counts game time, goes on
/// while its owner is hidden and dies with it. Of two tweens on one value the later one wins.
class Tweens {
public:
    /// `apply` gets the eased progress from 0 to 1.
    static Tween Run(const Object* owner, float seconds, std::function<void(float)> apply);

    template <class T, class Get, class Set>
    static Tween To(const Object* owner, Get get, Set set, T goal, float seconds) {
        return Run(owner, seconds, [=, from = T{}, begun = false](float t) mutable {
            if (!std::exchange(begun, true)) from = get();
            set(t == 1 ? goal : Lerp(from, goal, t));
        });
    }

    /// For anything with `Alpha` and `SetAlpha`: a graphic or a group. `target` is a pointer or a handle.
    template <class Target>
    static Tween Fade(const Target& target, float alpha, float seconds) {
        auto* faded = &*target;
        return To(
            faded, [faded] { return faded->Alpha(); }, [faded](float value) { faded->SetAlpha(value); },
            alpha, seconds);
    }

    static Tween Scale(GameObject* object, Vec3 scale, float seconds);
    static Tween Scale(GameObject* object, float scale, float seconds);
    static Tween Move(GameObject* object, Vec3 worldPosition, float seconds);
    static Tween LocalMoveX(GameObject* object, float x, float seconds);
    static Tween LocalMoveY(GameObject* object, float y, float seconds);
    static Tween Rotate(GameObject* object, Quat worldRotation, float seconds);
    /// Turns it by an angle on the screen, counter-clockwise; more than half a turn is fine.
    static Tween Spin(GameObject* object, float degrees, float seconds);
    /// Jolts the scale `vibrato` times a second, ever less, and ends where it began. Each jolt goes
    /// opposite to the last, give or take `randomness` degrees. A new shake first ends a running one.
    static Tween ShakeScale(GameObject* object, float seconds, float strength, int vibrato = 10,
                            float randomness = 90);
    static Tween ShakePosition(GameObject* object, float seconds, float strength, int vibrato = 10,
                               float randomness = 90);

    static void Kill(const Object* owner);
    static void Kill(std::string_view id);
    static void Pause(std::string_view id);
    static void Play(std::string_view id);
    static int Count();
};

}  // namespace quorix
