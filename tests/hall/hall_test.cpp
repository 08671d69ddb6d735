/*
 * Checks the main hall: what it shows of the player's state, how its stage selector moves, and
 * when its battle and arena buttons refuse. Each test fills the account, signs in and then presses
 * buttons, calls the game's own data functions or changes the loaded profile directly. Refusals
 * are recognised by their notice, and where a battle could have started, by the panel that is open
 * or not.
 */
#include "data/design/static_data_root.h"
#include "framework/events/delegate_mgr.h"
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

using Hall = HallFixture;

TEST_F(Hall, ShowsThePlayersStateAndEveryButtonOfBothLayersCanBePressed) {
    OwnCards(37);
    me.gold = 12860;
    me.profile.arenaTimes = 3;
    me.profile.LastLevel = me.profile.HighestLevel = 8;
    // Covers ripe, growing and untouched eggs. The expected texts below give what each kind needs:
    // 5 for N, 10 for R, 20 for SR and 50 for SSR.
    for (const auto& [kind, count] : {std::pair{kEggSSR, 50},
                                      {kEggR, 10},
                                      {kEggN, 5},
                                      {kEggSR, 12},
                                      {kEggR, 3},
                                      {kEggN, 4},
                                      {kEggSSR, 0}}) {
        me.AddEgg(kind, count);
    }
    game.SignIn(me);
    game.Snapshot("hall");

    EXPECT_EQ(DigitsOf(game.Find("MainScenePanel/Gold/Digits")), "12860");
    EXPECT_EQ(game.TextOf("MainScenePanel/Box"), "37/50");
    EXPECT_EQ(game.TextOf("MainScenePanel/Arena"), "3/10");
    const LevelInfo* stage = StaticDataRoot::Instance().GetLevelData().GetInfoById(8);
    EXPECT_THAT(game.Texts("MainScenePanel/Stage"),
                testing::ElementsAre("第8话 " + stage->title, stage->des));
    EXPECT_EQ(game.Get<Image>("Stage/Picture")->GetSprite(), SaveLoadSprites::MonsterIcon(stage->imageName));

    std::vector<std::string> eggs;
    for (GameObject* slot : EggSlots()) {
        eggs.push_back(slot->Name() + ' ' + DigitsOf(slot->Find("Timer/NumGrid")));
        EXPECT_TRUE(game.CanPress(slot)) << eggs.back();
    }
    EXPECT_THAT(eggs, testing::ElementsAre("egg_SSR 50/50", "egg_R 10/10", "egg_N 5/5", "egg_SR 12/20",
                                           "egg_R 3/10", "egg_N 4/5", "egg_SSR 0/50"));
    // CanPress is asked for the buttons of both panels while both are open, so a panel that covers
    // the other's buttons makes this fail.
    for (const char* button : {"Battle", "Auto", "Party", "Fusion", "Shop", "Setting"}) {
        EXPECT_TRUE(game.CanPress(std::string("MenuPanel/") + button)) << button;
    }
    for (const char* button : {"Arena", "Rank", "UserInfoBtn", "OpenAll", "NextLevel", "PreviousLevel"}) {
        EXPECT_TRUE(game.CanPress(std::string("MainScenePanel/") + button)) << button;
    }
}

TEST_F(Hall, GoldFollowsWhatTheServerConfirmedAndStopsAtEightNines) {
    me.gold = 42;
    game.SignIn(me);
    const GameObject* digits = game.Find("MainScenePanel/Gold/Digits");

    // The display still reads 42 right after the call and changes only some steps later, once the
    // save has been answered. The sum of 200,000,042 is shown as 99,999,999.
    GameData::UpdateGold(200'000'000, true);
    EXPECT_EQ(DigitsOf(digits), "42");
    game.Step(3);
    EXPECT_EQ(DigitsOf(digits), "99999999");

    // 42 + 200,000,000 - 200,000,042 is 0, so the result is the same whether the amount itself or
    // only its display stops at eight nines.
    GameData::UpdateGold(-200'000'042, true);
    game.Step(3);
    EXPECT_EQ(DigitsOf(digits), "0");
}

TEST_F(Hall, StageSelectorStaysWithinTheUnlockedStages) {
    me.profile.HighestLevel = 2;
    game.SignIn(me);

    game.Press("MainScenePanel/PreviousLevel");
    EXPECT_TRUE(game.Sees("第1话"));
    game.Press("MainScenePanel/NextLevel");
    game.Press("MainScenePanel/NextLevel");
    EXPECT_TRUE(game.Sees("第2话"));
    EXPECT_TRUE(game.Sees("尚未解锁第3关卡"));
    game.Press("MainScenePanel/PreviousLevel");
    EXPECT_EQ(SaveData::Profile().LastLevel, 1);

    // With 60 stages unlocked the refusal cannot come from a locked stage; it comes from there
    // being none after 51.
    SaveData::Profile().LastLevel = 51;
    SaveData::Profile().HighestLevel = 60;
    game.Press("MainScenePanel/NextLevel");
    EXPECT_TRUE(game.Sees("没有下一关啦!"));
    EXPECT_EQ(SaveData::Profile().LastLevel, 51);
}

// The card and its team are needed so that the refusal is about the stage and not about a missing
// team.
TEST_F(Hall, AStageWithoutARecordIsShownAsNullAndNotFought) {
    OwnCards(1);
    me.profile.LastLevel = 70;
    game.SignIn(me);

    EXPECT_THAT(game.Texts("MainScenePanel/Stage"), testing::ElementsAre("null", "null"));
    game.Press("MenuPanel/Battle");
    EXPECT_TRUE(game.Sees("尚未设置 关卡信息：70"));
    EXPECT_FALSE(game.IsShown("BattlePanel"));
}

TEST_F(Hall, BattlesNeedTheCurrentTeamAndTheArenaNeedsTheFirst) {
    // Only the second team is filled, and its first place is empty, so a team counts as set
    // wherever its card stands.
    me.SetTeam(1, {nullptr, me.AddCard(1)});
    game.SignIn(me);
    const auto isRefused = [this](const char* button) {
        // Two seconds let the notice of the previous press disappear. Without them the last call,
        // which expects no refusal, could still see the old one.
        game.Run(2);
        game.Press(button);
        return game.Sees("尚未设置 出战队伍");
    };

    EXPECT_TRUE(isRefused("MenuPanel/Battle"));
    EXPECT_TRUE(isRefused("MenuPanel/Auto"));
    GameData::curTeamIndex = 1;
    // The arena still refuses with the second team selected, because it looks at the first team,
    // which is empty.
    EXPECT_TRUE(isRefused("MainScenePanel/Arena"));
    EXPECT_FALSE(isRefused("MenuPanel/Battle"));
    EXPECT_TRUE(game.IsShown("BattlePanel"));
    EXPECT_FALSE(game.IsShown("MainScenePanel"));
}

TEST_F(Hall, TheTenthArenaMatchEarnsTheAwardAndClosesTheArenaForTheDay) {
    OwnCards(1);
    me.profile.arenaTimes = 9;
    game.SignIn(me);
    // The arena's data is filled in by hand and the battle started directly, without passing
    // through the arena's own screen.
    GameData::UpdateUserFightCardInfos(0);
    GameData::ArenaUserMonsterInfos[0] = me.cards.front();

    DelegateMgr::Instance().startBattle();
    EXPECT_EQ(GameData::gameMode, GameMode::Match);
    EXPECT_TRUE(GameData::gameIsGetAward);
    // The match is counted and stored at its start, so the tenth still earns its award, and
    // leaving it by a restart does not give it back.
    EXPECT_EQ(game.Stored().profile.arenaTimes, 10);

    game.Restart();
    game.Press("MainScenePanel/Arena");
    EXPECT_TRUE(game.Sees("每日只能挑战十次"));
}

}  // namespace
}  // namespace quorix
