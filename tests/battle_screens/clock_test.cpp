/*
 * Drives the battle screen through its buttons to check everything that depends on time: the speed
 * steps, the pause, the automatic mode with its countdown, and a whole automatic hour. Tests enter
 * a stage with a prepared account, switch to the automatic mode with EnterTiming, and compare
 * Time::Scale, the texts and the stored account. Battle().result serves there as the seconds left
 * of the hour.
 */
#include <algorithm>

#include "battle_screens/stage_test.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {
namespace {

using Clock = StageTest;

TEST_F(Clock, TheSpeedButtonReachesTheThirdSpeedOnlyInTheAutomaticMode) {
    Enter(Campaigner(FirstFullStage(), 1));
    const auto expectNext = [this](float scale, const char* toast) {
        Press("SpeedBtn");
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_TRUE(Sees(toast));
    };
    expectNext(2, "二倍速");
    expectNext(1, "一倍速");
    // Sets the third speed without the button. From there the button returns to the first speed,
    // as it does in the automatic mode.
    DelegateMgr::Instance().battleAddSpeed();
    EXPECT_EQ(Time::Scale(), 4);
    expectNext(1, "一倍速");

    Battle().EnterTiming();
    EXPECT_EQ(Time::Scale(), 4);
    expectNext(1, "一倍速");
    expectNext(2, "二倍速");
    expectNext(4, "三倍速");
}

TEST_F(Clock, APauseHoldsTheBattleAndTheHourAndGivesTheSpeedBack) {
    Enter(Campaigner(FirstFullStage(), 1));
    Battle().EnterTiming();
    Press("PauseBtn");
    const float gauge = BattleRig::Player().CurActionValue();
    const float secondsLeft = Battle().result;

    Run(5);
    Snapshot("battle_pause");
    // Opening and closing the exit dialog must not end the pause underneath it.
    Press("ExitGameBtn");
    Run(0.5f);
    PressText("关闭");
    EXPECT_EQ(BattleRig::Player().CurActionValue(), gauge);
    EXPECT_EQ(Battle().result, secondsLeft);
    EXPECT_FALSE(CanPress("SpeedBtn"));

    Press("ResumeBtn");
    Step();
    // The automatic mode ran at 4 before the pause, so resuming must restore that and not 1.
    EXPECT_EQ(Time::Scale(), 4);
    EXPECT_GT(BattleRig::Player().CurActionValue(), gauge);
}

TEST_F(Clock, TheAutomaticModeRepeatsTheStageAfterACountdownInRealTime) {
    Enter(Campaigner(1, 1));
    Battle().EnterTiming();
    Run(0.2f);
    EXPECT_EQ(TextOf("TimeText"), "自动中… 剩余时间 : 59:59");

    Win();
    Snapshot("battle_automatic");
    EXPECT_TRUE(Sees("游戏胜利!"));
    Press("LookAwardBtn");
    for (const char* seconds : {"3s", "2s", "1s", "0s"}) {
        EXPECT_EQ(TextOf("Countdown"), seconds + std::string("后将自动开启下一局"));
        // Each number lasts one second of real time, although the automatic mode runs the game at
        // four times the speed.
        Run(1);
    }
    EXPECT_FALSE(IsShown("AutoBattlePanel"));
    EXPECT_FALSE(IsShown("ViewFallPrizePanel"));
    EXPECT_EQ(TextOf("LevelText"), "第 1 话");

    Lose();
    EXPECT_TRUE(Sees("很遗憾,你输了!"));
    Press("StartBtn");
    EXPECT_FALSE(BattleRig::IsOver());
    Win();
    // Leaving has to put the scale back to 1, or the screens that follow would run too fast.
    Press("AutoBattlePanel/BackBtn");
    EXPECT_FALSE(IsShown("BattlePanel"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stored().profile.HighestLevel, 1);
}

TEST_F(Clock, TheWholeHourRunsWithoutGatheringObjects) {
    const int stage = FirstFullStage(20);
    Enter(Campaigner(stage, 15));
    Battle().EnterTiming();
    frameSeconds = 0.25f;

    const auto mostObjectsDuring = [this](int seconds) {
        int most = 0;
        for (int second = 0; second < seconds; ++second) {
            Run(1);
            most = std::max(most, World::ObjectCount());
        }
        return most;
    };
    const int firstHalf = mostObjectsDuring(1800);
    // Together 3599 seconds, one short of the hour, so the automatic mode must still be on below.
    const int secondHalf = mostObjectsDuring(1799);
    // The pools keep what the busiest moment so far has needed; one leaked object a battle is more than this.
    constexpr int kRoomForBusierMoments = 40;
    EXPECT_LE(secondHalf, firstHalf + kRoomForBusierMoments);
    // Makes sure that enough battles were played, more than 80 writes of gold, for a leak of one
    // object each to exceed the room allowed above.
    EXPECT_GT(server.Calls(Writes("Gold")).size(), 2 * kRoomForBusierMoments);
    EXPECT_TRUE(Battle().IsAutoBattle);

    RunUntilSeen("自动战斗结束！", 2);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(Sees("自动中"));
    Run(0.5f);
    Press("DialogPanel/Confirm");
    // The hour ends the automatic mode but not the battle in progress, which is still fought to
    // its result.
    RunUntil([this] { return IsShown("GameOverWinPanel") || IsShown("GameOverFailPanel"); }, 600);

    const Account stored = Stored();
    // After hundreds of rewards, what the game holds in memory and what the server stored must
    // still agree.
    EXPECT_EQ(stored.gold, GameData::curGoldNumTemp);
    EXPECT_EQ(std::ssize(stored.cards), SaveData::Cards().Count());
}

}  // namespace
}  // namespace quorix
