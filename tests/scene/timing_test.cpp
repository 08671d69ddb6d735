/*
 * Checks coroutines, timed calls, the frame clock and tweens against exact frame counts. Time
 * moves only through Frames or World::Step, so thirty frames are one second at scale 1. Coroutines
 * and timed calls belong to a probe, tweens to an object, and the tests show which of them survive
 * hiding, pausing and destruction.
 */
#include "engine/scene/tween.h"
#include "scene/probe.h"

namespace quorix {
namespace {

using Timing = SceneTest;

Routine CountAfter(float seconds, int* count) {
    co_await WaitSeconds(seconds);
    ++*count;
}

Routine CountTwice(int* count) {
    // Each wait must finish before the outer routine goes on, so the second count comes a full
    // second after the first.
    co_await CountAfter(1, count);
    co_await CountAfter(1, count);
}

TEST_F(Timing, NestedRoutinesFollowTheTimeScaleAndStopWhenHidden) {
    Probe* host = Spawn("Host");
    int count = 0;
    const RoutineHandle routine = host->StartCoroutine(CountTwice(&count));
    Time::SetScale(0);
    Frames(100);
    Time::SetScale(2);
    // At scale 2 a frame lasts 1/15 second, so one second is up on the fifteenth frame and not on
    // the fourteenth. The hundred frames at scale 0 add nothing.
    Frames(14);
    EXPECT_EQ(count, 0);
    Frames(1);
    EXPECT_EQ(count, 1);

    // Hiding ends the routine for good: showing the host again does not resume it, and the handle
    // reads false.
    host->Owner()->SetActive(false);
    host->Owner()->SetActive(true);
    Frames(100);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(routine);
}

Routine HideHost(GameObject* host) {
    co_await NextFrame();
    host->SetActive(false);
}

Routine HideThenCount(GameObject* host, int* count) {
    // The inner routine hides the host that runs both, so the outer one must not go on although
    // the inner one reached its end.
    co_await HideHost(host);
    ++*count;
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("expected by the test");
}

Routine ThrowThenCount(int* count) {
    co_await Throw();
    ++*count;
}

TEST_F(Timing, ARoutineThatStopsItselfOrThrowsGoesNoFurther) {
    int count = 0;
    Probe* hidden = Spawn("Hidden");
    hidden->StartCoroutine(HideThenCount(hidden->Owner(), &count));
    const auto exceptions = Log::Count(LogLevel::Exception);
    Spawn("Thrower")->StartCoroutine(ThrowThenCount(&count));
    // The routines act on the frame after they start, and the further frames would expose a
    // wrongly resumed one. The exception passes through two routines but is logged once.
    Frames(3);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Log::Count(LogLevel::Exception), exceptions + 1);
}

TEST_F(Timing, TimedCallsOutliveHidingButNotTheirOwner) {
    Probe* host = Spawn("Host");
    int ticks = 0;
    host->InvokeRepeating(0, 0.5f, [&] { ++ticks; });
    host->Invoke(
        0.1f, [] { FAIL() << "cancelled"; }, "once");
    host->CancelInvoke("once");
    host->Owner()->SetActive(false);
    Frames(30);
    // Thirty frames are one second, with calls at 0, 0.5 and 1, although the host is hidden
    // throughout.
    EXPECT_EQ(ticks, 3);
    host->Owner()->Destroy();
    Frames(30);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timing, AStallIsClampedForGameTimeOnly) {
    World::Step(5);
    // Game time is cut to the longest allowed frame, while the real delta keeps the full five
    // seconds.
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
    EXPECT_EQ(Time::RealDelta(), 5);
}

TEST_F(Timing, TweensDelayLoopPauseAndCompleteOnce) {
    GameObject* object = GameObject::Create("Moved");
    int completions = 0;
    Tweens::LocalMoveX(object, 90, 1)
        .SetEase(Ease::Linear)
        .SetDelay(1)
        .SetLoops(2, LoopType::Yoyo)
        .SetId("slide")
        .OnComplete([&] { ++completions; });
    // Moved after the tween was made but during its delay, so the tween must read its starting
    // value when it begins moving: 30, not 0.
    object->SetLocalPosition({30, 0, 0});
    Frames(45);
    // After 1.5 seconds the delay is over and half the first run is done, midway between 30 and
    // 90.
    EXPECT_NEAR(object->LocalPosition().x, 60, 0.01);
    Tweens::Pause("slide");
    Frames(100);
    Tweens::Play("slide");
    Frames(15);
    EXPECT_NEAR(object->LocalPosition().x, 90, 0.01);
    // The way back takes one second. The second one left over would reveal a repeated completion.
    Frames(60);
    EXPECT_EQ(object->LocalPosition().x, 30);
    EXPECT_EQ(completions, 1);
}

TEST_F(Timing, OnlyRealTimeTweensRunInAPauseAndNoneOutlivesItsOwner) {
    GameObject* game = GameObject::Create("Game");
    GameObject* real = GameObject::Create("Real");
    Tweens::Scale(game, 2, 0.5f).OnComplete([] { FAIL() << "its owner is gone"; });
    Tweens::Scale(real, 2, 0.5f).SetRealTime();
    Time::SetScale(0);
    // Half a second of real time, exactly the length of both tweens, passes while game time stands
    // still.
    Frames(15);
    EXPECT_EQ(game->LocalScale(), Vec3(1));
    EXPECT_EQ(real->LocalScale(), Vec3(2));
    game->DestroyNow();
    Time::SetScale(1);
    Frames(30);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Timing, OverlappingShakesEndAtTheOriginalScale) {
    GameObject* object = GameObject::Create("Shaken");
    for (int i = 0; i < 5; ++i) {
        // A shake lasts 7.5 frames but a new one begins after three. One that took the shaken
        // scale as its base would drift away from 1.
        Tweens::ShakeScale(object, 0.25f, 0.25f);
        Frames(3);
        EXPECT_NE(object->LocalScale(), Vec3(1));
    }
    Frames(10);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace quorix
