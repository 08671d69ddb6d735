/*
 * Animates values over time by calling a function with an eased progress on each advance.
 * `Tweens::Run` puts a tween in a shared list, which owns it, and returns a `Tween` that refers to
 * it weakly and can be used to adjust it. `AdvanceTweens` moves the listed tweens on by the
 * frame's time. Ending one only clears its owner, and the sweep after that loop removes it, so
 * callbacks may start or kill tweens during the pass.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace quorix {

struct RunningTween {
    Handle<const Object> owner;
    float duration;
    std::function<void(float)> apply;
    Action onComplete;
    std::string id;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    /// Negative during the delay.
    double elapsed = 0;
    bool realTime = false;
    bool paused = false;

    // The owner doubles as the end mark, so a tween whose handle reads null counts as over.
    bool IsOver() const { return !owner; }
    void End() { owner = nullptr; }

    void ApplyLoop(int loop, float t) const {
        // Yoyo plays odd loops from end to start by mirroring the time before it is eased.
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        apply(Eased(ease, backwards ? 1 - t : t));
    }

    void Advance() {
        const float delta = realTime ? Time::RealDelta() : Time::Delta();
        // A frame without time, as when game time is paused, applies nothing.
        if (paused || delta == 0) return;
        elapsed += delta;
        // Time left over when the delay ends is played: with 0.02 s of delay left, a frame of 0.05
        // s starts the tween at 0.03 s.
        if (elapsed < 0) return;
        // A duration of 0 goes straight to the end. The tolerance lets a frame that stops a
        // rounding error short of the end count as the last one.
        if (duration > 0 &&
            (loops == Tween::kForever || elapsed + kTimeTolerance < double{duration} * loops)) {
            // With a duration of 2 and 3 loops, 5 s elapsed gives 2.5, which is loop 2 at half
            // way.
            const double played = elapsed / duration;
            const int loop = static_cast<int>(played);
            return ApplyLoop(loop, static_cast<float>(played - loop));
        }
        // Ended before the calls, so that `onComplete` finds the tween no longer running and an
        // exception cannot leave it active.
        End();
        // Applies the exact end of the last loop, which for a Yoyo with two loops is the starting
        // value.
        ApplyLoop(loops - 1, 1);
        if (onComplete) onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<RunningTween>> tweens;

// Changes the tween if it still exists and returns a handle either way, so chained setters do no
// harm after it has gone.
template <class Change>
Tween With(const std::weak_ptr<RunningTween>& running, Change change) {
    if (const auto tween = running.lock()) change(*tween);
    return Tween(running);
}

// Ids need not be unique, so the change reaches each tween that has this one. It must not start a
// tween, which could reallocate the list during the loop.
template <class Change>
void WithId(std::string_view id, Change change) {
    for (const auto& tween : tweens) {
        if (tween->id == id) change(*tween);
    }
}

/// The offsets that a shake passes through, beginning and ending at rest.
std::vector<Vec3> ShakePath(float seconds, float strength, int vibrato, float randomness) {
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> path{Vec3{}};
    float degrees = Random::Looks().Between(0, 360);
    for (int jolt = 0; jolt < jolts; ++jolt) {
        // The reach shrinks evenly: half a second at vibrato 10 and strength 8 makes 5 jolts of 8,
        // 6.4, 4.8, 3.2 and 1.6.
        const float reach = strength * static_cast<float>(jolts - jolt) / static_cast<float>(jolts);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        path.emplace_back(std::cos(radians) * reach, std::sin(radians) * reach, 0);
        // Each jolt goes roughly opposite to the one before, off by up to `randomness` degrees.
        degrees += 180 + Random::Looks().Between(-randomness, randomness);
    }
    path.emplace_back();
    return path;
}

Tween Shake(GameObject* object, const char* id, Vec3 (GameObject::*get)() const,
            void (GameObject::*set)(Vec3), float seconds, std::vector<Vec3> path) {
    // An earlier shake of the same kind on this object is first brought to rest; otherwise its
    // current offset would be taken for part of the resting value.
    WithId(id, [object](RunningTween& earlier) {
        if (earlier.owner != object) return;
        earlier.End();
        earlier.apply(1);
    });
    // Only the change of offset is applied, so the shake rides on whatever else moves the value.
    auto apply = [=, path = std::move(path), applied = Vec3{}, rest = Vec3{},
                  last = Vec3{}](float t) mutable {
        const float along = t * static_cast<float>(path.size() - 1);
        // At t = 1 `along` equals the last index, so the leg is held one lower to keep `leg + 1`
        // inside the path. With 7 points that is leg 5, played to its end.
        const size_t leg = std::min(static_cast<size_t>(along), path.size() - 2);
        // A value other than the one last written means that something else moved it. If the shake
        // left 12 with an offset of 2 and another change made it 15, the resting value becomes 13.
        if (const Vec3 current = (object->*get)(); current != last) rest = current - applied;
        applied = Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
        (object->*set)(t == 1 ? rest : rest + applied);
        // Read back rather than remembered, so that rounding in the setter is not mistaken for an
        // outside change.
        last = (object->*get)();
    };
    return Tweens::Run(object, seconds, std::move(apply)).SetEase(Ease::Linear).SetId(id);
}

Tween MoveAlongAxis(GameObject* object, int axis, float goal, float seconds) {
    const auto set = [object, axis](float value) {
        // Read afresh on each call, so that tweens on different axes of one object can run
        // together.
        Vec3 position = object->LocalPosition();
        position[axis] = value;
        object->SetLocalPosition(position);
    };
    return Tweens::To(
        object, [object, axis] { return object->LocalPosition()[axis]; }, set, goal, seconds);
}

template <class T, class Get, class Set>
Tween TweenProperty(GameObject* object, Get get, Set set, T goal, float seconds) {
    return Tweens::To(object, std::bind_front(get, object), std::bind_front(set, object), goal, seconds);
}

// The cast fixes the signature with a `Vec3`, so that the templates can deduce a type even where
// the name is overloaded.
constexpr auto kSetScale = static_cast<void (GameObject::*)(Vec3)>(&GameObject::SetLocalScale);

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    // The ends are exact for every ease. In between, the two Back eases leave the range from 0 to
    // 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        // InBack mirrored in time and value: at t = 0.5 InBack gives about -0.088 and OutBack
        // about 1.088.
        case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
    }
    return t;
}

void AdvanceTweens() {
    // The count is fixed up front, so tweens started by a callback first advance in the next pass.
    // The reference stays valid when the list grows, because the tweens live on the heap.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        RunningTween& tween = *tweens[i];
        if (tween.IsOver()) continue;
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            // Only the tween that threw is ended; the others still advance.
            tween.End();
            Log::Exception(error);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

Tween Tween::SetEase(Ease ease) const {
    return With(running_, [&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // Overwrites the time played, so a tween already under way starts again after the delay.
    return With(running_, [&](RunningTween& tween) { tween.elapsed = -seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(running_, [&](RunningTween& tween) {
        // Counts the plays in total, so 1 plays the tween once.
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetId(std::string id) const {
    return With(running_, [&](RunningTween& tween) { tween.id = std::move(id); });
}

Tween Tween::SetRealTime() const {
    // Advances by real time, so the tween keeps running while the game's time scale is 0.
    return With(running_, [](RunningTween& tween) { tween.realTime = true; });
}

Tween Tween::OnComplete(Action action) const {
    return With(running_, [&](RunningTween& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    const auto tween = running_.lock();
    // A paused or delayed tween still counts as running.
    return tween && !tween->IsOver();
}

void Tween::Pause() const {
    With(running_, [](RunningTween& tween) { tween.paused = true; });
}

void Tween::Play() const {
    With(running_, [](RunningTween& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    // Leaves the value where it is and does not call `onComplete`.
    With(running_, [](RunningTween& tween) { tween.End(); });
}

Tween Tweens::Run(const Object* owner, float seconds, std::function<void(float)> apply) {
    // Nothing is applied yet, so setters chained to the result take effect before the first
    // advance.
    return Tween(
        tweens.emplace_back(std::make_shared<RunningTween>(RunningTween{owner, seconds, std::move(apply)})));
}

Tween Tweens::Scale(GameObject* object, Vec3 scale, float seconds) {
    return TweenProperty(object, &GameObject::LocalScale, kSetScale, scale, seconds);
}

Tween Tweens::Scale(GameObject* object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween Tweens::Move(GameObject* object, Vec3 worldPosition, float seconds) {
    return TweenProperty(object, &GameObject::Position, &GameObject::SetPosition, worldPosition, seconds);
}

Tween Tweens::LocalMoveX(GameObject* object, float x, float seconds) {
    return MoveAlongAxis(object, 0, x, seconds);
}

Tween Tweens::LocalMoveY(GameObject* object, float y, float seconds) {
    return MoveAlongAxis(object, 1, y, seconds);
}

Tween Tweens::Rotate(GameObject* object, Quat worldRotation, float seconds) {
    return TweenProperty(object, &GameObject::Rotation, &GameObject::SetRotation, worldRotation, seconds);
}

Tween Tweens::Spin(GameObject* object, float degrees, float seconds) {
    // Applies only the turn added since the last call, so full turns are kept: 720 degrees at t =
    // 0.25 and then 0.5 rotates by 180 twice.
    return Run(object, seconds, [=, turned = 0.0f](float t) mutable {
        object->Rotate({0, 0, degrees * t - turned});
        turned = degrees * t;
    });
}

Tween Tweens::ShakeScale(GameObject* object, float seconds, float strength, int vibrato, float randomness) {
    return Shake(object, "ShakeScale", &GameObject::LocalScale, kSetScale, seconds,
                 ShakePath(seconds, strength, vibrato, randomness));
}

Tween Tweens::ShakePosition(GameObject* object, float seconds, float strength, int vibrato,
                            float randomness) {
    return Shake(object, "ShakePosition", &GameObject::LocalPosition, &GameObject::SetLocalPosition, seconds,
                 ShakePath(seconds, strength, vibrato, randomness));
}

void Tweens::Kill(const Object* owner) {
    for (const auto& tween : tweens) {
        if (tween->owner == owner) tween->End();
    }
}

void Tweens::Kill(std::string_view id) {
    WithId(id, [](RunningTween& tween) { tween.End(); });
}

void Tweens::Pause(std::string_view id) {
    WithId(id, [](RunningTween& tween) { tween.paused = true; });
}

void Tweens::Play(std::string_view id) {
    WithId(id, [](RunningTween& tween) { tween.paused = false; });
}

int Tweens::Count() {
    return static_cast<int>(
        std::ranges::count_if(tweens, [](const auto& tween) { return !tween->IsOver(); }));
}

}  // namespace quorix
