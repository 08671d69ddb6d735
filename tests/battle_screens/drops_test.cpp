/*
 * Checks what a battle's drops become: tiles in the summary behind the pause panel, entries in the
 * single-drop panel, cards, eggs and gold in the stored account, and the hop of a drop on the
 * ground. The battle tests fill GameData::allFallPrizeInfos, by hand or by killing an enemy with a
 * forced roll, and then read the panel that is built from it. The last test needs no battle and
 * drives its component by time alone.
 */
#include "battle/drops/card_fall_prize_panel.h"
#include "battle/drops/drop_2d.h"
#include "battle/drops/drop_tiles.h"
#include "battle_screens/stage_test.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Drops = StageTest;

FallPrizeInfo CardDrop(int kind, bool isNew, int gold) {
    const CardPtr card = MakeCard(kind, 1);
    card->newIs = isNew ? 1 : 0;
    return {ConstData::fallPrize_MosterCard, card, nullptr, gold};
}

// A null rarity gives an egg entry without an egg, which can then contribute nothing but its gold.
FallPrizeInfo EggDrop(const char* rare, int gold) {
    return {ConstData::fallPrize_Egg, nullptr, rare ? GameData::EggKindOf(rare) : nullptr, gold};
}

TEST_F(Drops, TheSummaryGroupsThemInTheOrderOfTheirFirstDrop) {
    Enter(Campaigner(1, 1));
    Press("PauseBtn");
    Press("ShowAwardBtn");
    Snapshot("battle_no_drops");
    EXPECT_TRUE(IsShown("ViewFallPrizePanel/Nothing"));
    EXPECT_THAT(FindAll("ViewFallGold"), IsEmpty());
    Press("ViewFallPrizePanel/BackBtn");

    // Kind 90 falls three times and the R egg twice, with other drops in between, so grouping by
    // neighbours would fail. Gold adds up to 7 * 10 + 50 = 120; the 999 of the unknown type must
    // stay out.
    GameData::allFallPrizeInfos = {
        EggDrop("R", 10),        CardDrop(90, false, 10), EggDrop("N", 10),
        CardDrop(7, false, 10),  CardDrop(90, true, 10),  EggDrop("R", 10),
        CardDrop(90, false, 10), EggDrop(nullptr, 50),    {"Other", nullptr, nullptr, 999}};
    // The second showing proves that reopening neither doubles the tiles nor adds the gold again.
    for (int showing = 0; showing < 2; ++showing) {
        Press("ShowAwardBtn");
        Run(0.3f);
        Snapshot("battle_drops");
        // Cards come before eggs, each in order of first drop: kind 90, kind 7, egg R, egg N.
        EXPECT_THAT(Texts("ViewFallPrizePanel/Prizes"), ElementsAre("+3", "+1", "+2", "+1"));
        EXPECT_EQ(Get<ViewCardMonster>("ViewCardMonster")->GetSelfInfo()->MID, 90);
        EXPECT_EQ(Get<ViewFallEgg>("ViewFallEgg")->GetSelfInfo()->Rare, "R");
        EXPECT_EQ(FindAll("ViewCardMonster/IconNew").size(), 1);
        EXPECT_THAT(Texts("ViewFallPrizePanel/Gold"), ElementsAre("120"));
        EXPECT_FALSE(IsShown("ViewFallPrizePanel/Nothing"));
        Press("ViewFallPrizePanel/BackBtn");
    }
}

TEST_F(Drops, ACardInTheSummaryOpensUsableDetailsWhileTheBattleIsPaused) {
    Enter(Campaigner(1, 1));
    KillEnemyFor(kCardRoll);
    Press("PauseBtn");
    Press("ShowAwardBtn");
    Run(0.3f);
    Hold("ViewCardMonster", 0.6f);
    Press("CardDetailsPanel/Lock");
    Run(1);
    EXPECT_TRUE(IsShown("CardDetailsPanel/Padlock/Mark"));
    Press("CardDetailsPanel/Back");
    // The lock has to reach the stored account, not just the panel's mark.
    EXPECT_EQ(Stored().Card(GameData::allFallPrizeInfos.front().monsterInfo->ID)->LOCK, 1);
    EXPECT_TRUE(CanPress("ViewFallPrizePanel/BackBtn"));
}

TEST_F(Drops, TheyAddUpOverTheBattlesOfOneVisit) {
    Enter(Campaigner(1, 1));
    KillEnemyFor(kPlainEggRoll);
    Win();
    Press("NextLevelBtn");
    RunUntilFighting();
    KillEnemyFor(kPlainEggRoll);
    Press("PauseBtn");
    Press("ShowAwardBtn");
    EXPECT_THAT(Texts("ViewFallPrizePanel/Prizes"), ElementsAre("+2"));

    Press("ViewFallPrizePanel/BackBtn");
    Press("ResumeBtn");
    LeaveThroughThePausePanel();
    StartBattle();
    // Starting from the menu begins a new visit, so the list is emptied, whereas NextLevelBtn kept
    // it.
    EXPECT_THAT(GameData::allFallPrizeInfos, IsEmpty());
}

TEST_F(Drops, TheSingleDropPanelGrantsWhatItShowsAndOpensTheCardOnALongPress) {
    const Account before;
    SignIn(before);
    for (const int kind : {126, 7}) {
        auto* panel =
            MyTool::OpenUIPanel(UIPanelName::cardFallPrizePanel)->GetComponent<CardFallPrizePanel>();
        panel->InitInfo(&Kind(kind), GameData::EggKindOf("SR"), 305);
        // Cleared in each pass, or the card opened in the first would satisfy the second.
        GameData::openMonsterCardDetailInfo = nullptr;
        Hold("FallMonsterCard", 0.4f);
        Snapshot("battle_single_drop");
        // One icon for each digit of 305, also when the panel opens a second time.
        EXPECT_EQ(FindAll("GoldGrid/NumIcon").size(), 3);
        EXPECT_FALSE(GameData::openMonsterCardDetailInfo);

        Hold("FallMonsterCard", 0.6f);
        ASSERT_TRUE(GameData::openMonsterCardDetailInfo);
        EXPECT_EQ(GameData::openMonsterCardDetailInfo->MID, kind);
        MyTool::CloseUIPanel(UIPanelName::cardDetailsPanel);
        Press("CardFallPrizePanel/Close");
    }
    const Account stored = Stored();
    EXPECT_EQ(stored.cards.size(), 2);
    EXPECT_EQ(stored.eggs.size(), 2);
    EXPECT_EQ(stored.gold, before.gold + 610);
}

TEST(BouncingDrop, HopsEverLowerAndComesToRestWhileItDrifts) {
    UiDriver ui;
    GameObject* drop = GameObject::Create("Drop");
    drop->AddComponent<Drop2D>();
    // The samples lie at 0.175, 0.455 and 2 seconds: a height of 50, then half of it, then rest.
    ui.Run(0.175f);
    EXPECT_NEAR(drop->LocalPosition().y, 50, 1);
    ui.Run(0.28f);
    EXPECT_NEAR(drop->LocalPosition().y, 25, 2);
    ui.Run(1.545f);
    EXPECT_EQ(drop->LocalPosition().y, 0);
    EXPECT_NEAR(drop->LocalPosition().x, 120, 3);
}

}  // namespace
}  // namespace quorix
