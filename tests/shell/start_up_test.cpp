/*
 * Follows the start of the game from the logo through advice, version check and login to the main
 * scene, mostly by running the simulated game for measured times and looking at what is on screen.
 * Other tests start the game repeatedly to see what a run takes from the platform, the build flag
 * or the player's saved data. Platform and build flag have to be set before Launch, because the
 * log switch has already been decided one frame later.
 */
#include "data/rules/game_data.h"
#include "engine/audio/sound_recorder.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/signals.h"
#include "shell/card_anim.h"
#include "shell/logo_panel.h"
#include "shell/road_test.h"

namespace quorix {
namespace {

using StartUp = RoadTest;

TEST_F(StartUp, GoesFromTheLogoToTheHallWithoutAPress) {
    const auto& sounds = AudioOutput::Install<SoundRecorder>();
    game.Launch();
    // The times add up from the launch: at 1.4 s the logo is still transparent, at 2.5 s opaque,
    // at 5.0 s gone again with the advice showing, and at 6.9 s the panel is still up.
    game.Run(1.4f);
    const Image* logo = game.Get<Image>("LogoPanel/Logo");
    EXPECT_EQ(logo->Alpha(), 0);
    game.Run(1.1f);
    EXPECT_NEAR(logo->Alpha(), 1, 0.01f);
    game.Snapshot("logo");

    game.Run(2.5f);
    EXPECT_EQ(logo->Alpha(), 0);
    EXPECT_TRUE(game.Sees("健康游戏忠告"));
    game.Snapshot("advice");

    game.Run(1.9f);
    EXPECT_TRUE(game.IsShown("LogoPanel"));
    game.RunUntilShown("LoginPanel", 0.3f);
    game.Snapshot("login");

    game.RunUntilShown("LoadingPanel", 0.5f);
    EXPECT_EQ(game.TextOf("ToastPanel"), "游客登录");
    EXPECT_EQ(Preferences::GetInt("LoginType"), 1);
    game.Run(0.2f);
    game.Snapshot("signing_in");

    game.RunUntilShown("StartPanel", 0.5f);
    EXPECT_FALSE(game.IsShown("LoadingPanel") || game.IsShown("LoginPanel"));
    game.Run(1.3f);
    EXPECT_EQ(game.TextOf("StartPanel/Caption"), "正在加载游戏数据...");
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("ItemGet"));
    game.Snapshot("start");

    // Together with the 1.3 s above, the scene change has to fall between 3.9 s and 4.1 s after
    // the start panel appeared.
    game.Run(2.6f);
    EXPECT_EQ(World::SceneName(), "00.LogoScene");
    game.Run(0.2f);
    EXPECT_EQ(World::SceneName(), "01.MainScene");
    EXPECT_FALSE(game.IsShown("StartPanel"));
    EXPECT_TRUE(GameData::allUIPanelState["MenuPanel"] && GameData::allUIPanelState["MainScenePanel"]);
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(Camera::Main()->stack.size(), 1u);
    EXPECT_EQ(Camera::Main()->stack[0]->Owner()->Name(), "DialogCamera");
    EXPECT_EQ(game.Stored().gold, ConstData::goldInit);
}

TEST_F(StartUp, ASecondRunLoadsTheSamePlayerAtTheSavedFrameRate) {
    RunThroughVersionCheck();
    game.RunUntilShown("StartPanel");
    game.Step(5);
    SaveData::Profile().UserFpsType = AllEnum::FpsType::Low;
    GameData::SaveUserData(false);
    GameData::UpdateGold(-1234, true);

    // RunThroughVersionCheck quits before it launches, so this call begins the second run. Gold
    // and frame rate must now come from what the first run saved.
    RunThroughVersionCheck();
    game.RunUntilShown("StartPanel");
    EXPECT_EQ(GameData::curGoldNum, ConstData::goldInit - 1234);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(StartUp, TheLogIsOffOnlyInAPhonesReleaseBuild) {
    struct Case {
        PlatformKind platform;
        bool testBuild, logs;
    };
    // The log goes off when the platform is a phone and the build is a release. The first two rows
    // each miss one of these conditions, and the last meets both.
    for (const Case& build :
         {Case{PlatformKind::Desktop, false, true}, Case{PlatformKind::Android, true, true},
          Case{PlatformKind::IPhone, false, false}}) {
        game.device.platform = build.platform;
        ConstData::IsTest = build.testBuild;
        game.Launch();
        game.Step();
        EXPECT_EQ(Log::IsEnabled(), build.logs);
        game.Quit();
    }
}

TEST_F(StartUp, TapsOnTheHiddenTargetSwitchTheLogOnAgain) {
    game.device.platform = PlatformKind::Android;
    game.Launch();
    game.Step();
    // Exactly kTapsToOpenLog taps are still not enough; the one after them opens the log and also
    // disables the target.
    for (int tap = 0; tap < LogoPanel::kTapsToOpenLog; ++tap) game.Press("OpenLog");
    EXPECT_FALSE(Log::IsEnabled());

    game.Press("OpenLog");
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_TRUE(game.Sees("OpenLog!"));
    EXPECT_FALSE(game.CanPress("OpenLog"));
}

TEST_F(StartUp, TheShowcaseChangesItsCardEveryFiveSecondsUntilHidden) {
    game.Boot();
    // With a single identifier in the list there is only one card to pick, so the expected
    // portrait is certain.
    GameData::allMonsterCardID = {1};
    GameObject* card = game.Show("Prefabs/Shell/ShowcaseCard");
    auto* showcase = card->GetComponent<CardAnim>();
    const auto portrait = [showcase] { return showcase->slefIcon->GetSprite()->name; };
    EXPECT_EQ(portrait(), "sprout-pudding");

    showcase->RefreshSelfIcon();
    game.Run(1.5f);
    GameData::allMonsterCardID = {145};
    // Now 5.8 s after RefreshSelfIcon the old portrait still stands, and at 6.2 s the new one has
    // replaced it.
    game.Run(4.3f);
    EXPECT_EQ(portrait(), "sprout-pudding");
    game.Run(0.4f);
    EXPECT_EQ(portrait(), "star-devourer");
    EXPECT_TRUE(game.IsShown("ShowcaseCard/Frames/SSR"));
    EXPECT_FALSE(game.IsShown("ShowcaseCard/Frames/N"));

    card->SetActive(false);
    GameData::allMonsterCardID = {1};
    // Twelve seconds would cover two changes of five seconds each, so an unchanged portrait shows
    // that a hidden card has stopped changing.
    game.Run(12);
    EXPECT_EQ(portrait(), "star-devourer");
}

}  // namespace
}  // namespace quorix
