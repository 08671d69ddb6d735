/*
 * Plays the sample scenes through a UiDriver and checks what they show and log. A fixture test
 * loads a scene by name, presses or holds its buttons and lets time run; the results are read from
 * the screen, from the objects in the scene or from the log. The steps of a test build on one
 * another, so moving a press changes what follows. The last two tests load no scene and call the
 * helper classes directly.
 */
#include <gmock/gmock.h>

#include "data/player/user_monster_info.h"
#include "devtools/samples/extensions.h"
#include "devtools/samples/npc_control.h"
#include "devtools/samples/object_pool.h"
#include "devtools/samples/pool_demos.h"
#include "devtools/samples/temp_message.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/camera.h"
#include "engine/ui/material.h"
#include "support/ui_driver.h"

namespace quorix {
namespace {

// Counts lines whose whole text is equal, not lines that contain it, so the expected messages must
// match to the last space.
int TimesLogged(const std::string& text) {
    return static_cast<int>(std::ranges::count(Log::Recent(), text, &LogLine::text));
}

class Demos : public testing::Test {
protected:
    UiDriver ui;
};

TEST_F(Demos, SwitchingStatesEndsTheOldOneFirst) {
    ui.LoadScene("StateDemo");
    ui.Press("Attack");
    ui.RunUntilSeen("进攻 StateUpdate × 2", 1);
    ui.Press("Defend");
    // The line break in the expected text proves the order: the old state's end stands directly
    // before the new state's start.
    ui.RunUntilSeen("进攻 StateEnd\n防守 StateStart", 1);
    ui.Snapshot("demo_states");
    ui.Press("Leave");
    ui.RunUntilSeen("防守 StateEnd", 1);
}

TEST_F(Demos, TheGuardPatrolsChasesAndGivesUp) {
    ui.LoadScene("NpcDemo");
    // The first waypoint is listed again at the end to show that the path is a loop.
    for (const char* waypoint : {"Waypoint1", "Waypoint2", "Waypoint3", "Waypoint4", "Waypoint1"}) {
        ui.RunUntil([&] { return Length(ui.Find("Npc")->Position() - ui.Find(waypoint)->Position()) < 1; },
                    4);
    }
    EXPECT_TRUE(ui.Sees("FollowingPath"));
    ui.Press("Meet");
    ui.RunUntilSeen("ChasingPlayer");
    ui.Snapshot("demo_npc");

    // The guard is already chasing, and that state has no way out for this transition. The machine
    // logs an error, and the later return to the path shows that it still works.
    ui.Get<NpcControl>("Npc")->SetTransition(Transition::SawPlayer);
    EXPECT_EQ(
        TimesLogged(
            "FSM ERROR: State ChasingPlayer does not have a SelectType state  for transition SawPlayer"),
        1);
    ui.Press("Flee");
    ui.RunUntilSeen("FollowingPath", 2);
}

TEST_F(Demos, ThePoolKeepsOneMoreThanItsMaximum) {
    ui.LoadScene("ItemPoolDemo");
    const samples::ObjectPool* pool = ui.Get<samples::ItemPoolTest>("Demo")->itemPool;
    ui.PressKey(Key::Space);
    EXPECT_EQ(ui.Find("Items")->ChildCount(), 100);
    ui.Snapshot("demo_item_pool");
    ui.PressKey(Key::Space);
    EXPECT_EQ(ui.Find("Items")->ChildCount(), 0);
    // Of the 100 items handed back, 11 stay in the pool for reuse and the other 89 are not kept.
    EXPECT_EQ(pool->IdleCount(), 11);
    ui.PressKey(Key::Space);
    EXPECT_EQ(ui.Find("Items")->ChildCount(), 100);
    // The third press empties the pool first: 11 items come from it, and the remaining 89 have to
    // be made.
    EXPECT_EQ(pool->IdleCount(), 0);
}

TEST_F(Demos, WhatThePoolCannotMakeIsLeftOut) {
    ui.LoadScene("ItemPoolDemo");
    auto* demo = ui.Get<samples::ItemPoolTest>("Demo");
    // Without a template the pool has nothing to copy. The demo must still switch its parent
    // object on and off, just with no children under it.
    demo->itemPool->Template = nullptr;
    ui.PressKey(Key::Space);
    EXPECT_TRUE(ui.Find("Items")->IsActive());
    EXPECT_EQ(ui.Find("Items")->ChildCount(), 0);
    EXPECT_GT(TimesLogged("实例化对象为空"), 0);
    ui.PressKey(Key::Space);
    EXPECT_FALSE(ui.Find("Items")->IsActive());
}

TEST_F(Demos, CubesReturnByThemselvesAndAreUsedAgain) {
    ui.LoadScene("PoolDemo");
    // The second round is the real check: five idle cubes again, not ten, means that the cubes of
    // the first round were taken from the pool.
    for (int round = 0; round < 2; ++round) {
        for (int cube = 0; cube < 5; ++cube) {
            ui.PressAt({0, 0});
            // Five waits of 0.2 seconds make one second, and all five cubes are still out by then.
            // The two seconds below are enough for the last one to return.
            ui.Run(0.2f);
        }
        EXPECT_EQ(ui.FindAll("Cube").size(), 5u);
        ui.Snapshot("demo_cubes");
        ui.Run(2);
        EXPECT_EQ(ui.Get<samples::PoolDemo>("Demo")->m_TestPool->IdleCount(), 5);
    }
}

TEST_F(Demos, TheCameraClosesInFollowsAndReturns) {
    // Set before the scene loads, because the camera fits its view to the screen at that time. The
    // size is put back right after, and the fitted view stays.
    Application::SetScreenSize({1080, 2340});
    ui.LoadScene("CameraDemo");
    Application::SetScreenSize(kCanvasRect.Size());
    const Camera& camera = *Camera::Main();
    const Vec3 home = camera.Owner()->Position();
    // 1625 is 750 × 2340 / 1080, the height of this screen at a width of 750. Being taller than
    // 1334, it widens the view from 60 to about 73.1 degrees.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f * 1625 / 1334);

    ui.Press("CloseUp");
    ui.Run(4);
    EXPECT_LT(Length(camera.Owner()->Position() - Vec3(-1.5, 3.5, -6)), 0.01);
    // The first object must project to within one unit of the origin, so the close-up aims at it
    // and doesn't merely stand in the right place.
    EXPECT_LT(Length({*camera.Project(ui.Find("First")->Position()), 0}), 1);
    ui.Snapshot("demo_camera");
    ui.Press("Return");
    ui.Run(1.1f);
    // Compares exactly, unlike the close-up: the way back must end on the starting position, with
    // no remainder.
    EXPECT_EQ(camera.Owner()->Position(), home);

    ui.Press("Follow");
    // The view widens to 65 when the targets part and narrows to 25 when they meet. Both run in
    // one visit, so the second starts from the first one's view.
    for (const auto& [button, view] : {std::pair("Apart", 65), std::pair("Together", 25)}) {
        ui.Press(button);
        ui.Run(4);
        EXPECT_NEAR(camera.fieldOfView, view, 0.1);
    }
}

TEST_F(Demos, TheTestAdLoadsAndPlays) {
    ui.LoadScene("AdDemo");
    ui.Press("Load");
    ui.RunUntilSeen("广告加载完成", 1);
    ui.Press("Show");
    ui.RunUntilSeen("rewardVideoAd complete", 1);
    ui.Snapshot("demo_ad");
    for (const char* label : {"关", "开"}) {
        ui.Press("Setting");
        EXPECT_EQ(ui.TextOf("Setting"), label);
    }
}

TEST_F(Demos, TheTimerCallsBackAfterFiveSeconds) {
    ui.LoadScene("TimerDemo");
    ui.Run(4.9f);
    EXPECT_FALSE(ui.Sees("等待5秒后回调"));
    // 4.9 seconds have passed without the text, so 0.2 more takes the timer across the five-second
    // mark.
    ui.RunUntilSeen("等待5秒后回调", 0.2f);
    ui.Snapshot("demo_timer");
}

TEST_F(Demos, TheTriggersTellPressesApart) {
    ui.LoadScene("ToolkitDemo");
    ui.Hold("Trigger", 0.3f);
    ui.Hold("Trigger", 1.2f);
    ui.Press("Extension");
    // The short gap joins two presses into one double press, while the full second after it keeps
    // the next gesture apart.
    ui.Run(0.3f);
    ui.Press("Extension");
    ui.Run(1);
    ui.Hold("Extension", 1.5f);
    ui.Press("Extension");
    ui.Run(1);
    // Five gestures, five messages, one of each. A double press that also logged a single one
    // would raise that count to 2.
    for (const char* kind : {"单击", "长按", "两次", "按住", "一次"}) EXPECT_EQ(TimesLogged(kind), 1) << kind;

    const Vec2 centre = ui.Find("Polygon")->Position();
    // Both points lie 140 from the polygon's position, yet just one press may count, so distance
    // alone doesn't decide a hit.
    ui.PressAt(centre + Vec2(0, 140));
    ui.PressAt(centre - Vec2(0, 140));
    EXPECT_EQ(TimesLogged("点中了多边形"), 1);
}

TEST_F(Demos, TheSpotlightClosesOnItsTargetAndLetsOnlyThatBePressed) {
    ui.LoadScene("ToolkitDemo");
    ui.Press("Tour");
    ui.Run(0.5f);
    const Material* circle = ui.Get<Material>("CircleHole");
    EXPECT_EQ(Vec3(circle->GetVector("_Center")), ui.Find("Lock")->Position());
    EXPECT_NEAR(circle->GetFloat("_Slider"), 113.1, 0.1);
    // While the spotlight is on Lock, the button that started the tour is covered.
    EXPECT_FALSE(ui.CanPress("Tour"));
    ui.Snapshot("demo_spotlight");

    ui.Press("Lock");
    ui.Run(0.5f);
    EXPECT_EQ(ui.Get<Material>("RectHole")->GetFloat("_SliderX"), 168);
    // Pressing Lock has moved the spotlight on, so Tour can be pressed again. This press ends the
    // tour and frees the other buttons.
    ui.Press("Tour");
    EXPECT_TRUE(ui.CanPress("Trigger"));
    ui.Snapshot("demo_toolkit");
}

TEST(Samples, TheMessageBoardChecksKeysAndTypes) {
    TempMessage::Set(TempMsgKey::BATTLE_INFO, 7);
    TempMessage::Set("TEST", 8);
    EXPECT_EQ(TempMessage::Get(TempMsgKey::BATTLE_INFO, 0), 7);
    // The value was stored as an int, so asking for a float gives nothing; it is neither converted
    // nor replaced by the 0.5 passed in.
    EXPECT_EQ(TempMessage::Get(TempMsgKey::BATTLE_INFO, 0.5f), std::nullopt);
    // This key was not set. The 1 passed in is not handed back as a fallback.
    EXPECT_EQ(TempMessage::Get(TempMsgKey::GENERATE_GYRO_INFO, 1), std::nullopt);
    EXPECT_EQ(TimesLogged("TempMsgKey 不存在对应的Key值TEST"), 1);
    EXPECT_EQ(TimesLogged("TempMessage Key值为BATTLE_INFO 对应类型为int 但是获取类型为float"), 1);
}

TEST(Samples, ACloneSharesNothingWithItsRecord) {
    // The const covers the list and its pointers, not the records they point to, so the IDs can
    // still be changed below.
    const UserMonsterInfos cards{{std::make_shared<UserMonsterInfo>()}};
    cards.InfosList[0]->ID = 4;
    const UserMonsterInfos copy = ListExtension::Clone(cards);
    // Changed after the clone. Had the clone copied just the shared pointers, its record would now
    // read 5 as well.
    cards.InfosList[0]->ID = 5;
    EXPECT_EQ(copy.InfosList.at(0)->ID, 4);
    EXPECT_EQ(ExtensionMethod::EscapedUrl("a\\b\\c"), "a%5Cb%5Cc");
}

}  // namespace
}  // namespace quorix
