/*
 * Plays the fusion screen, where a pair of cards placed in two slots is consumed for one new card.
 * Fuse fills both slots and confirms; PassReveal then clears the panel that may cover the result,
 * which has to happen before the result can be pressed. The tests compare slots, list and
 * selection on screen, and several also read the stored account to see which cards were consumed
 * and what replaced them.
 */
#include "card_list_fixture.h"
#include "engine/core/random.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Fusion : public CardListFixture {
protected:
    Fusion() : CardListFixture("CardFusionPanel", "Fusion", 2) {}

    // Each card is pressed before its slot, because a slot takes the card that is selected. It
    // returns without waiting for the result.
    void Fuse(int first, int second) {
        Play({std::to_string(first), "Slot_1", std::to_string(second), "Slot_2", "Fuse"});
    }

    /// Clicks through the reveal of a new kind, which lies over the result.
    void PassReveal() {
        // When the kind is not new the panel is absent and the loop is skipped. Next is awaited on
        // each pass, since it cannot be pressed at once.
        while (game.IsShown("NewCardFeaturePanel")) {
            game.RunUntil([&] { return game.CanPress("NewCardFeaturePanel/Next"); });
            PressInPopUp("NewCardFeaturePanel/Next");
        }
        // Gives the result beneath time to finish scaling in.
        game.Run(kPopUpSeconds);
    }
};

TEST_F(Fusion, EveryGestureMovesTheCardsItNames) {
    struct Step {
        std::vector<std::string> presses;
        Ids slots;
    };
    // Each row starts from the slots the row before left. From {0, 3}, pressing 4 and then 3 swaps
    // them to {0, 4}. Two slot cards do not trade places here: from {2, 1}, pressing 2, 1 and
    // PutBack returns card 1 and leaves {2, 0}.
    const Step steps[] = {
        {{"1", "1", "2", "Slot_2"}, {0, 2}},  // the second grid card takes the selection
        {{"2", "Slot_1"}, {2, 0}},
        {{"2", "PutBack"}, {0, 0}},
        {{"Slot_2", "Slot_1", "3"}, {3, 0}},  // the last empty slot gets the card
        {{"Slot_2", "3", "Slot_2"}, {0, 3}},  // a slot card ends an empty slot's wait
        {{"4", "3"}, {0, 4}},
        {{"4", "1"}, {0, 1}},
        {{"Slot_1", "2"}, {2, 1}},
        {{"2", "1", "PutBack"}, {2, 0}},  // the second slot card takes the selection
        {{"Back"}, {2, 0}},
    };
    account.AddCards(4);
    SignInAndOpen();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::PrintToString(step.presses));
        Play(step.presses);
        Ids others{1, 2, 3, 4};
        for (const int id : step.slots) std::erase(others, id);
        EXPECT_EQ(Slotted(), step.slots);
        EXPECT_EQ(Listed(), others);
        EXPECT_EQ(ShownFrames(), 0);
        EXPECT_FALSE(Shows("PutBack"));
    }
    // Back left card 2 in its slot; it is the next opening that empties both slots and lists all
    // four cards.
    Open();
    EXPECT_THAT(Slotted(), ElementsAre(0, 0));
    EXPECT_THAT(Listed(), SizeIs(4));
}

TEST_F(Fusion, ABrokenRuleIsExplainedAndConsumesNothing) {
    AddCard("N", 5);
    AddCard("R", 5);
    AddCard("N", 4);
    SignInAndOpen();
    // The attempts build on each other. Card 1 stays in the first slot, card 2 joins it with
    // another rarity, and card 3 then replaces card 2, which makes the rarities match but brings
    // in level 4.
    const std::pair<std::vector<std::string>, const char*> attempts[] = {
        {{"1", "Slot_1"}, "需要选择两张卡牌"},
        {{"2", "Slot_2"}, "两张同类型的卡牌"},
        {{"3", "2"}, "至少达到5级!"},
    };
    for (const auto& [presses, complaint] : attempts) {
        Play(presses);
        Press("Fuse");
        game.RunUntilSeen(complaint);
        PressInPopUp("DialogPanel/Cancel");
    }
    EXPECT_THAT(game.Stored().CardIds(), ElementsAre(1, 2, 3));
}

TEST_F(Fusion, EachPairBecomesOneCardOfTheNextRarity) {
    const std::pair<const char*, const char*> ladder[] = {
        {"N", "R"}, {"R", "SR"}, {"SR", "SSR"}, {"SSR", "SSR"}};
    for (const auto& rung : ladder) {
        AddCard(rung.first, 5);
        // The second card is of another kind, so a pair has to share its rarity but not its kind.
        AddCard(rung.first, 5, 1);
    }
    SignInAndOpen();
    // The pairs were added in order, so they are cards 1 and 2, then 3 and 4, up to 7 and 8.
    int next = 1;
    for (const auto& rung : ladder) {
        Fuse(next, next + 1);
        next += 2;
        PassReveal();
        game.Snapshot("fusion_result");
        const auto results = game.FindAll(Path("CardFusionGetNewCard"));
        ASSERT_THAT(results, SizeIs(1));
        const CardPtr stored = game.Stored().Card(CardOf(*results.front())->ID);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->BaseInfo()->rare, rung.second);
        EXPECT_EQ(stored->Orgin, AllEnum::MonsterOrginType::Fusion);
        EXPECT_EQ(stored->GetLevel(), 1);
        PressInPopUp(Path("Done"));
    }
    game.Restart();
    // Cards 1 to 8 all exist at the first fusion, so its result is 9. The second result takes 1,
    // the third 2 and the fourth 3.
    Open();
    // A fused card takes no identifier of its own pair; later ones take those of the pairs before.
    EXPECT_THAT(Listed(), ElementsAre(9, 1, 2, 3));
}

TEST_F(Fusion, TeamCardsAreMarkedAndTheirSuccessorJoinsNoTeam) {
    const CardPtr first = AddCard("N", 9);
    const CardPtr second = AddCard("N", 8);
    account.SetTeam(0, {first, AddCard("N", 7)});
    account.SetTeam(2, {second});
    AddCard("N", 6);
    game.SignIn(account);
    // The team editor is opened once before the fusion, so that the last check covers a slot that
    // had already been filled with card 1.
    game.Press("MenuPanel/Party");
    game.Press("CardPartyPanel/Back");
    Open();
    EXPECT_THAT(game.FindAll(Path("TeamMark")), SizeIs(3));

    Fuse(1, 2);
    PassReveal();
    PressInPopUp(Path("Done"));
    EXPECT_THAT(game.FindAll(Path("TeamMark")), SizeIs(1));
    const Account stored = game.Stored();
    EXPECT_THAT(stored.CardIds(), ElementsAre(3, 4, 5));
    // Card 1 leaves a 0 behind, so card 3 keeps its second place, and no card remains in the third
    // team.
    decltype(stored.profile.userMonsterCardTeamInfos) teams{0, 3};
    EXPECT_EQ(stored.profile.userMonsterCardTeamInfos, teams);

    Press("Back");
    game.Press("MenuPanel/Party");
    EXPECT_FALSE(TileIn(*game.Find("CardPartyPanel/Slot_1")));
}

TEST_F(Fusion, ARarityWithoutKindsStillConsumesThePair) {
    AddCard("N", 5);
    AddCard("N", 5);
    SignInAndOpen();
    // Two N cards lead to an R card, so without that entry there is no kind to draw from.
    GameData::allUserMonsterInfos.erase("R");
    Fuse(1, 2);
    game.RunUntilSeen("新卡牌类型为R,可惜此类型卡牌暂未开放!");
    EXPECT_FALSE(Shows("CardFusionGetNewCard"));
    EXPECT_THAT(game.Stored().cards, SizeIs(0));
}

TEST_F(Fusion, PagesHoldTwentyFiveUnlockedCardsOnReusedTiles) {
    account.AddCards(27);
    account.Card(1)->LOCK = 1;
    SignInAndOpen();
    Press("Previous");
    EXPECT_TRUE(game.Sees("到顶啦"));
    // Counted once the first page has been filled: card 1 is locked, which leaves 26 cards, 25
    // here and card 27 alone on the next page.
    const int tiles = TilesEverMade();

    Play({"2", "Next", "Next"});
    EXPECT_TRUE(game.Sees("到底啦"));
    EXPECT_EQ(PageLabel(), "2/2");
    EXPECT_THAT(Listed(), ElementsAre(27));
    Press("Slot_1");
    EXPECT_THAT(Slotted(), ElementsAre(0, 0)) << "the page turn ended the selection";

    // Slot_1 is still waiting from the press above, so card 27 goes straight into it. The 25 cards
    // left fit on one page.
    PressCard(27);
    EXPECT_EQ(PageLabel(), "1/1");
    // Selecting the slot's card brings up PutBack, which takes the place of one tile.
    PressCard(27);
    EXPECT_THAT(Listed(), SizeIs(24));
    EXPECT_TRUE(game.CanPress(Path("PutBack")));
    EXPECT_EQ(TilesEverMade(), tiles + 1) << "only the slot's tile is new";
}

TEST_F(Fusion, RandomPressesNeverPutACardInBothSlots) {
    const int seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE("replay with --gtest_random_seed=" + std::to_string(seed));
    RandomStream dice(seed);
    account.AddCards(60);
    SignInAndOpen();
    // The slots are entered twice to make them more likely, 4 draws in 9.
    const std::vector<std::string> controls = {"Slot_1", "Slot_2", "Slot_1", "Slot_2",  "TabAll",
                                               "TabN",   "TabR",   "Next",   "Previous"};
    for (int press = 0; press < 400 && !HasFailure(); ++press) {
        const Ids listed = Listed();
        // The upper bound is exclusive, so this gives 0 to 5. A 0 without a PutBack cell falls
        // through to pressing a card, and an empty list falls through to the controls.
        const int kind = dice.Range(0, 6);
        if (kind == 0 && Shows("PutBack")) {
            Press("PutBack");
        } else if (kind < 2 && !listed.empty()) {
            PressCard(listed[dice.Range(0, static_cast<int>(listed.size()))]);
        } else {
            Press(controls[dice.Range(0, static_cast<int>(controls.size()))]);
        }
        ExpectNoCardTwice();
        EXPECT_LE(ShownFrames(), 1);
    }
}

TEST_F(Fusion, CardsFedInTheDetailsLeaveTheScreenAfterEveryLevelUp) {
    account.profile.HighestLevel = ConstData::MaxLevel;
    for (const int level : {9, 5, 5}) AddCard("N", level);
    SignInAndOpen();
    Play({"2", "Slot_1", "3", "Slot_2"});
    // Cards 2 and 3 wait in the slots while card 1 is opened to be fed.
    game.Hold(Tile(1), 0.55f);

    for (const int cardsLeft : {2, 1}) {
        PressInPopUp("CardDetailsPanel/LevelUp");
        PressInPopUp("UpLevelPanel/Grid/Face");
        PressInPopUp("UpLevelPanel/Confirm");
        game.RunUntil([&] { return SaveData::Cards().Count() == cardsLeft; });
        // Either panel may still be open after a level-up, and it has to be closed before the next
        // round can start.
        if (game.IsShown("DialogPanel")) PressInPopUp("DialogPanel/Cancel");
        if (game.IsShown("UpLevelPanel")) PressInPopUp("UpLevelPanel/Cancel");
    }
    PressInPopUp("CardDetailsPanel/Back");
    EXPECT_THAT(Slotted(), ElementsAre(0, 0));
    EXPECT_THAT(Listed(), ElementsAre(1));
}

TEST_F(Fusion, ACardLockedInItsDetailsLeavesItsSlotOrTheGrid) {
    AddCard("N", 5);
    AddCard("N", 5);
    AddCard("N", 5);
    SignInAndOpen();
    const auto lockInDetails = [&] {
        PressInPopUp("CardDetailsPanel/Lock");
        PressInPopUp("CardDetailsPanel/Back");
    };
    Play({"3", "Slot_1"});
    game.Hold(Tile(3), 0.55f);
    lockInDetails();
    EXPECT_THAT(Slotted(), ElementsAre(0, 0));
    EXPECT_THAT(Listed(), ElementsAre(1, 2));

    Fuse(1, 2);
    PassReveal();
    // The result needs a longer hold than a tile: 0.9 seconds does not open it, while 0.55 is
    // enough for a tile.
    game.Hold(Path("CardFusionGetNewCard"), 0.9f);
    EXPECT_FALSE(game.IsShown("CardDetailsPanel"));
    game.Hold(Path("CardFusionGetNewCard"), 1.05f);
    lockInDetails();
    EXPECT_THAT(Listed(), SizeIs(0));
}

}  // namespace
}  // namespace quorix
