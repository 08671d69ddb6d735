/*
 * Follows a battle to its end, or to an early exit, and compares what the screen reports with what
 * the account has stored. Each test signs in an account, enters a stage or an arena match, and
 * ends it by fighting on, by defeating one side outright or by leaving. Stored() is read
 * afterwards, so the checks cover what was saved and not just what is in memory. The later tests
 * make sure that a battle left early passes no result or turn on to what follows.
 */
#include "battle_screens/stage_test.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace quorix {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Pointee;

using Result = StageTest;

TEST_F(Result, AStageFoughtToVictoryUnlocksTheNextAndSavesWhatTheCardsLearnt) {
    // No drop, so nothing but the experience and the proficiency calls for a save of the cards.
    BattleRig::ForceRolls(kNothingRoll);
    // The stage played is also the highest one reached, which is the condition for unlocking stage
    // 4.
    Enter(Campaigner(3, 3));
    EXPECT_EQ(TextOf("LevelText"), "第 3 话");
    RunUntilShown("GameOverWinPanel/NextLevelBtn", 300);
    EXPECT_TRUE(Sees("恭喜你解锁了关卡 4"));
    Run(0.5f);
    Snapshot("battle_victory");

    const Account stored = Stored();
    EXPECT_EQ(stored.profile.HighestLevel, 4);
    EXPECT_EQ(stored.profile.LastLevel, 4);
    EXPECT_THAT(stored.cards, Each(Pointee(Field(&UserMonsterInfo::t_exp, 0.1f))));
    // Contains, not Each: a card gains proficiency by using its skill, and not every card need
    // have had a turn.
    EXPECT_THAT(stored.cards, Contains(Pointee(Field(&UserMonsterInfo::SK1_EXP, testing::Gt(0)))));

    Press("NextLevelBtn");
    EXPECT_FALSE(IsShown("GameOverWinPanel"));
    EXPECT_EQ(TextOf("LevelText"), "第 4 话");
    EXPECT_EQ(Battle().background->GetSprite(), Sprites::Load("Battlefields/stage_4"));
    RunUntilFighting();
}

TEST_F(Result, NeitherAnEarlierStageNorTheLastUnlocksAnything) {
    // Stage 2 of 5 has a successor that is already open; the last stage has none to open. Both
    // must hide NextLevelBtn and leave the profile as it was.
    for (const auto& [played, highest] : {std::pair{2, 5}, {ConstData::MaxLevel, ConstData::MaxLevel}}) {
        Account account = Campaigner(highest, 60);
        account.profile.LastLevel = played;
        Enter(account);
        Win();
        EXPECT_FALSE(IsShown("NextLevelBtn"));
        EXPECT_FALSE(Sees("恭喜你解锁了关卡"));
        EXPECT_EQ(Stored().profile.HighestLevel, highest);
        EXPECT_EQ(Stored().profile.LastLevel, played);

        Press("BackBtnLevel");
        EXPECT_TRUE(CanPress("MenuPanel/Battle"));
        // Ends this game before the next pass enters with another account.
        Quit();
    }
}

TEST_F(Result, ADefeatGivesNoExperienceAndStillRipensTheEggs) {
    Account account = Campaigner(ConstData::MaxLevel, 1);
    account.AddEgg(1, 0);
    Enter(account);
    RunUntilShown("GameOverFailPanel/BackBtn", 600);
    Run(0.5f);
    Snapshot("battle_defeat");

    const Account stored = Stored();
    EXPECT_THAT(stored.cards, Each(Pointee(Field(&UserMonsterInfo::t_exp, 0))));
    // The egg began with a count of 0, so one finished battle raises it to 1 even when lost.
    EXPECT_EQ(stored.eggs.at(0)->Count, 1);
    Press("GameOverFailPanel/BackBtn");
    EXPECT_TRUE(CanPress("MenuPanel/Battle"));
}

TEST_F(Result, AnArenaMatchIsReportedOnceAndNeitherDropsNorUnlocks) {
    SignIn(Campaigner(5, 5));
    GameData::UpdateUserFightCardInfos(0);
    // The null entry leaves a gap in the rival's team, which the match has to cope with.
    GameData::ArenaUserMonsterInfos = {MakeCard(1, 5), nullptr, MakeCard(41, 5)};
    GameData::AreanUserInfo.emplace().deviceID = "rival-001";
    // With this roll a campaign enemy would drop a card, so the unchanged number of cards below
    // shows that the arena skips drops.
    BattleRig::ForceRolls(kCardRoll);

    StartBattle(GameMode::Match);
    EXPECT_FALSE(IsShown("PauseBtn"));
    EXPECT_FALSE(IsShown("LevelText"));
    Win();
    Snapshot("battle_arena_victory");
    EXPECT_FALSE(IsShown("BackBtnLevel"));
    Press("BackBtnArena");
    StartBattle(GameMode::Match);
    Lose();
    // Leaves time for a second report of the same match, which the exact list of calls below would
    // expose.
    Run(5);

    const Account stored = Stored();
    EXPECT_EQ(stored.cards.size(), 6);
    EXPECT_EQ(stored.profile.HighestLevel, 5);
    // The won match sends "0" and the lost one "1", in the order they were played.
    EXPECT_THAT(server.Calls({"SetPKResult"}),
                testing::ElementsAre(Field(&ServerCall::value, "0"), Field(&ServerCall::value, "1")));
}

/// A battle that is left before its end, by the pause panel (true) or by closing the game (false).
class LeavingEarly : public StageTest, public testing::WithParamInterface<bool> {};

TEST_P(LeavingEarly, KeepsTheDropsAndSkipsTheResult) {
    const int stage = FirstFullStage();
    const Account before = Campaigner(stage, 1);
    Enter(before);
    KillEnemyFor(kCardRoll);
    KillEnemyFor(kPlainEggRoll);
    // Read before leaving, because the stored gold must equal the amount that already includes
    // both drops.
    const int gold = GameData::curGoldNumTemp;
    ASSERT_GT(gold, before.gold);

    GetParam() ? LeaveThroughThePausePanel() : Quit();

    const Account stored = Stored();
    EXPECT_EQ(stored.cards.size(), before.cards.size() + 1);
    EXPECT_EQ(stored.eggs.size(), 1);
    EXPECT_EQ(stored.gold, gold);
    EXPECT_EQ(stored.profile.HighestLevel, stage);
    EXPECT_THAT(stored.cards, Each(Pointee(Field(&UserMonsterInfo::t_exp, 0))));
    // A pause must not outlive the battle, or whatever comes next would run at the wrong speed.
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Result, LeavingEarly, testing::Bool());

TEST_F(Result, AVictoryThatWasPendingWhenThePlayerLeftNeverArrives) {
    Enter(Campaigner(1, 1));
    // With the whole enemy hand dead the victory is due, but its panel has not come up yet when
    // the player leaves.
    for (MonsterCard* unit : Battle().Enemy->hand.AllCards) Kill(*unit);
    LeaveThroughThePausePanel();
    Run(5);
    EXPECT_FALSE(IsShown("GameOverWinPanel"));
    EXPECT_EQ(Stored().profile.HighestLevel, 1);
}

TEST_F(Result, NothingOfAnAbandonedTurnReachesTheNextBattle) {
    Enter(Campaigner(FirstFullStage(), 10));
    // Stops in mid-turn, while a skill icon is on its way, so that there is unfinished work to
    // leave behind.
    RunUntilShown("BattlePanel/SkillIcon");
    LeaveThroughThePausePanel();

    Press("MenuPanel/Battle");
    Run(1.9f);
    // After 1.9 seconds the new battle has no turn yet; a state, dialog or halo seen here could
    // come only from the old one.
    EXPECT_EQ(Battle().turnState, TurnState::NULL_);
    EXPECT_FALSE(IsShown("ActionDialog"));
    EXPECT_FALSE(IsShown("Halo"));
    for (const MonsterCard* unit : Battle().MonstorList) EXPECT_EQ(unit->GetCurBoolFixed(), 100);
}

}  // namespace
}  // namespace quorix
