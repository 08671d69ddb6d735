/*
 * Checks the tools that a build offers when ConstData::IsTest is set: the data panel, the log
 * viewer and the cheat scene. The tests sign in an account, type into the tools and press their
 * buttons, then compare the screen, the saved preferences and the account stored on the server.
 * The flag has to have its value before sign-in, and since it is global the fixture clears it
 * again at the end.
 */
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "framework/const_data.h"
#include "net/load_local_server_data.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

class TestBuild : public testing::Test {
protected:
    TestBuild() { ConstData::IsTest = true; }
    ~TestBuild() override { ConstData::IsTest = false; }

    void SignInWithCards(int count) {
        // The egg and the ninth level are there so that a wipe has more than cards to undo.
        Account account;
        account.AddCards(count);
        account.AddEgg(1, 0);
        account.profile.HighestLevel = account.profile.LastLevel = 9;
        game.SignIn(account);
    }
    void Set(const std::string& row, const std::string& typed) {
        game.Type(row + "/InputField", typed);
        game.Press(row + "/Button");
    }

    GameDriver game;
};

TEST_F(TestBuild, AReleaseBuildHasNoTools) {
    // Takes back what the fixture's constructor set, before signing in brings up the main scene.
    ConstData::IsTest = false;
    SignInWithCards(1);
    EXPECT_FALSE(World::Root().FindBelow("BattleDataPanel"));
    EXPECT_FALSE(game.IsShown("OpenLog"));
}

TEST_F(TestBuild, ThePanelClampsWhatIsTypedAndTheViewerShowsTheLog) {
    SignInWithCards(3);
    game.Press("BattleDataPanel/Open");
    Set("敌人等级", "100");
    // The typed 100 is cut to 60, and both the message and the stored preference must show the cut
    // value.
    EXPECT_TRUE(game.Sees("设置成功 60"));
    EXPECT_EQ(Preferences::GetInt("EnemyMonsterLevel"), 60);
    Set("卡牌等级", "12");
    Set("技能等级", "abc");
    game.Snapshot("test_panel");
    const CardPtr card = SaveData::Cards().GetInfos().InfosList.back();
    EXPECT_EQ(card->GetLevel(), 12);
    // "abc" is no number and ends up as the lowest level, 1, for all the card's skills.
    EXPECT_THAT(card->ALT_STATE, testing::Each("1"));

    game.Press("BattleDataPanel/Close");
    game.Press("OpenLog");
    game.RunUntilSeen("print :设置成功 12");
    game.Run(0.5f);
    game.Snapshot("log_viewer");
}

TEST_F(TestBuild, AButtonActsOnceHoweverOftenThePanelWasShown) {
    SignInWithCards(0);
    GameData::UpdateUserCardCount(400);
    // Hiding and showing the panel enables it a second time. If that added the button's handler
    // again, one press would create 290 cards instead of 145.
    game.Find("BattleDataPanel")->SetActive(false);
    game.Find("BattleDataPanel")->SetActive(true);
    game.Press("BattleDataPanel/Open");
    game.Press("CreateAll");
    EXPECT_EQ(game.Stored().cards.size(), 145u);
}

TEST_F(TestBuild, TheWipeEmptiesEveryPageKeepsTheDeviceAndQuitsOnlyThen) {
    SignInWithCards(70);
    game.Press("BattleDataPanel/Open");
    // With the server down the wipe cannot finish, so the game must not quit yet: it would leave
    // the data half deleted.
    game.server.Stop();
    game.Press("ClearAll");
    game.Run(1);
    EXPECT_FALSE(Application::QuitRequested());
    // Nobody presses the button again, so the wipe has to carry on by itself once the server
    // answers.
    game.server.Start();
    game.RunUntil(Application::QuitRequested, 600);

    const Account stored = game.Stored();
    EXPECT_THAT(stored.cards, testing::IsEmpty());
    EXPECT_THAT(stored.eggs, testing::IsEmpty());
    EXPECT_EQ(stored.profile.HighestLevel, 1);
    // The wiped account keeps its device id, so the restart below finds the same account, now
    // empty.
    EXPECT_EQ(stored.profile.deviceID, game.device.identifier);
    game.Restart();
    EXPECT_EQ(SaveData::Cards().Count(), 0);
}

TEST_F(TestBuild, TheCheatSceneWorksOnTheRunningGame) {
    // Writes the account straight to the server, because this test skips the usual sign-in and
    // lets the cheat scene start the game.
    Account().WriteTo(game.server, game.device.identifier);
    World::LoadScene("Cheats");
    game.frameSeconds = 0.1f;
    game.RunUntil([] { return World::SceneName() == "01.MainScene"; });
    game.Press("BattleDataPanel/Open");
    // Both buttons can be on screen together, so neither may cover the other.
    EXPECT_FALSE(
        game.Find("OpenCheats")->WorldRect().Overlaps(game.Find("BattleDataPanel/Close")->WorldRect()));
    game.Press("BattleDataPanel/Close");
    game.Press("OpenCheats");
    for (const char* button : {"Grant", "Level", "SaveCards", "Egg1"})
        game.Press(std::string("CheatPanel/") + button);
    game.RunUntilSeen("掉落统计 : N = ");
    game.Snapshot("cheats");
    const Account stored = game.Stored();
    // Stops the test on a wrong count, as the next line reads the first card.
    ASSERT_EQ(stored.cards.size(), 14u);
    EXPECT_EQ(stored.cards[0]->GetLevel(), 30);
}

}  // namespace
}  // namespace quorix
