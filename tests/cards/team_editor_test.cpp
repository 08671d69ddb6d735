/*
 * Plays the team editor, where cards move between a team's six slots and a paged list. Most tests
 * start from OpenWith, press cards and slots, and compare what the slots show with what StoredTeam
 * reads back, since a move is stored without leaving the screen. The gesture table covers single
 * moves, and a random run checks the same rules over long sequences. Others cover paging, sorting,
 * details, scrolling and dragging.
 */
#include "card_list_fixture.h"
#include "cards/teams/card_redact_panel.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class TeamEditor : public CardListFixture {
protected:
    TeamEditor() : CardListFixture("CardPartyPanel", "Party", UserInfo::kTeamSize) {}

    /// The first team holds cards 1 and 2.
    void OpenWith(int cardCount) {
        // Needs at least two cards, and the team is set before signing in because SignIn is handed
        // the account.
        account.AddCards(cardCount);
        account.SetTeam(0, {account.Card(1), account.Card(2)});
        SignInAndOpen();
    }

    // Returned as Ids with 0 for an empty slot, so that it compares directly with Slotted.
    Ids StoredTeam(int team = 0) {
        Account stored = game.Stored();
        const auto ids = stored.profile.Team(team);
        return {ids.begin(), ids.end()};
    }

    // Reads whether the image is enabled, since a tile scrolled out of view still exists and is
    // still found by Tile.
    static bool DrawsPortrait(const GameObject* tile) {
        return tile->GetComponent<CardTile>()->face->selfImage->IsEnabled();
    }
};

// One row of the gesture table. The defaults mean that nothing stays selected, so rows that end
// their selection leave them out.
struct Gesture {
    std::string name;
    std::vector<std::string> presses;
    std::vector<int> team;
    /// The selection that is left.
    int frames = 0;
    bool putBackCell = false;
};

// GoogleTest finds this by its signature, and PrintToStringParamName turns the output into the
// test's name, so names must be unique and made of letters, digits or underscores.
void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

class TeamGesture : public TeamEditor, public testing::WithParamInterface<Gesture> {};

TEST_P(TeamGesture, LeavesThisTeamShownAndStored) {
    OpenWith(5);
    Play(GetParam().presses);

    EXPECT_EQ(Slotted(), GetParam().team);
    // Read straight after the last press, so a move that was shown but not stored would fail here.
    EXPECT_EQ(StoredTeam(), GetParam().team);
    EXPECT_EQ(ShownFrames(), GetParam().frames);
    EXPECT_EQ(Shows("PutBack"), GetParam().putBackCell);
    Ids others{1, 2, 3, 4, 5};
    for (const int id : GetParam().team) std::erase(others, id);
    EXPECT_EQ(Listed(), others);
}

// Every row starts from {1, 2, 0, 0, 0, 0} with 3, 4 and 5 in the list. An empty slot pressed
// first waits for a card: Slot_5 and then 1 moves card 1 there and leaves {0, 2, 0, 0, 1, 0}.
// PutBack stays visible only where a slot card is left selected.
const Gesture kGestures[] = {
    {"SameListCardTwice", {"3", "3"}, {1, 2, 0, 0, 0, 0}, 1},
    {"SecondListCardTakesTheSelection", {"3", "4", "Slot_3"}, {1, 2, 4, 0, 0, 0}},
    {"ListCardOntoSlotCard", {"3", "2"}, {1, 3, 0, 0, 0, 0}},
    {"ListCardIntoEmptySlot", {"3", "Slot_6"}, {1, 2, 0, 0, 0, 3}},
    {"SameSlotCardTwice", {"1", "1"}, {1, 2, 0, 0, 0, 0}, 1, true},
    {"TwoSlotCardsTrade", {"1", "2"}, {2, 1, 0, 0, 0, 0}},
    {"SlotCardOntoListCard", {"1", "5"}, {5, 2, 0, 0, 0, 0}},
    {"SlotCardIntoEmptySlot", {"1", "Slot_4"}, {0, 2, 0, 1, 0, 0}},
    {"SlotCardPutBack", {"2", "PutBack"}, {1, 0, 0, 0, 0, 0}},
    {"EmptySlotThenListCard", {"Slot_5", "4"}, {1, 2, 0, 0, 4, 0}},
    {"EmptySlotThenSlotCard", {"Slot_5", "1"}, {0, 2, 0, 0, 1, 0}},
    {"OnlyTheLastEmptySlotWaits", {"Slot_3", "Slot_4"}, {1, 2, 0, 0, 0, 0}, 1},
    {"LastEmptySlotGetsTheCard", {"Slot_3", "Slot_4", "Slot_5", "3"}, {1, 2, 0, 0, 3, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cards, TeamGesture, testing::ValuesIn(kGestures), testing::PrintToStringParamName());

TEST_F(TeamEditor, ASelectionEndsWithTheTilesItWasMadeAmong) {
    OpenWith(45);
    // The first press changes the tiles and the last one returns to the start. Sort is both first
    // and last, so it is pressed twice.
    const std::vector<std::vector<std::string>> changes = {
        {"Next", "Previous"}, {"TabR", "TabAll"}, {"TeamTab二", "TeamTab一"}, {"Sort"}};
    for (const auto& change : changes) {
        for (const bool inTeam : {true, false}) {
            const int picked = inTeam ? 1 : Listed().front();
            SCOPED_TRACE(change.front() + " after card " + std::to_string(picked));
            PressCard(picked);
            Press(change.front());
            EXPECT_EQ(ShownFrames(), 0);
            EXPECT_FALSE(Shows("PutBack"));
            // Had the selection survived, this press would move the picked card into the sixth
            // slot.
            Press("Slot_6");
            EXPECT_EQ(Slotted().back(), 0);
            // This also ends the wait that Slot_6 has just begun, so the next card pressed is
            // selected and not placed.
            Press(change.back());
        }
    }
    EXPECT_THAT(StoredTeam(0), ElementsAre(1, 2, 0, 0, 0, 0));
    EXPECT_THAT(StoredTeam(1), Each(0));
}

TEST_F(TeamEditor, RandomPressesNeverDoubleACardOrStoreAnotherTeam) {
    const int seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE("replay with --gtest_random_seed=" + std::to_string(seed));
    RandomStream dice(seed);
    OpenWith(48);
    // TabAll is entered twice, so that the full list comes back more often than a filtered one.
    const std::vector<std::string> controls = {"TeamTab一", "TeamTab二", "TeamTab三", "TabAll",
                                               "TabAll",    "TabN",      "TabR",      "Next",
                                               "Previous",  "Sort",      "AutoTeam"};
    const auto anyOf = [&](const auto& choices) {
        return choices[dice.Range(0, static_cast<int>(choices.size()))];
    };

    for (int press = 0; press < 400 && !HasFailure(); ++press) {
        // Draws 0 to 9: below 4 presses a slot, 4 and 5 the PutBack cell, 6 and 7 a card, the rest
        // a control. A choice that is not on screen falls through to the next branch.
        const int kind = dice.Range(0, 10);
        if (kind < 4) {
            // The upper bound is exclusive, so this names slots 1 to 6.
            Press("Slot_" + std::to_string(dice.Range(1, 7)));
        } else if (kind < 6 && Shows("PutBack")) {
            Press("PutBack");
        } else if (kind < 8 && !Listed().empty()) {
            PressCard(anyOf(Listed()));
        } else {
            Press(anyOf(controls));
        }
        ExpectNoCardTwice();
        EXPECT_LE(ShownFrames(), 1);
        // Checked after every press against the team whose tab is open, so a change stored under
        // another team shows up at once.
        EXPECT_EQ(StoredTeam(GameData::curTeamIndex), Slotted()) << "after press " << press;
    }
}

TEST_F(TeamEditor, PagesEndWithTheAddSlotCellAndReuseTheirTiles) {
    OpenWith(42);
    // Two of the 42 cards are in the team. The other 40 fill two pages of 20, so the AddSlots cell
    // gets a third page to itself.
    EXPECT_EQ(PageLabel(), "1/3");
    Press("Previous");
    EXPECT_TRUE(game.Sees("到顶啦!"));
    const int tiles = TilesEverMade();

    Press("Next");
    // The first page holds cards 3 to 22.
    EXPECT_EQ(Listed().front(), 23);
    Press("Next");
    EXPECT_EQ(PageLabel(), "3/3");
    EXPECT_THAT(Listed(), SizeIs(0));
    EXPECT_TRUE(game.CanPress(Path("AddSlots")));
    Press("Next");
    EXPECT_TRUE(game.Sees("到底啦!"));

    // From the last page back to the second, where card 23 takes the place of card 1. The swap
    // returns the list to its first page and makes no new tile.
    Play({"Previous", "23", "1"});
    EXPECT_EQ(PageLabel(), "1/3");
    EXPECT_EQ(TilesEverMade(), tiles);
}

TEST_F(TeamEditor, ThePutBackCellStandsInForTheLastTileOfAFullPage) {
    OpenWith(30);
    PressCard(1);
    // The page has 20 places, and the PutBack cell takes the last of them.
    EXPECT_THAT(Listed(), SizeIs(19));
    EXPECT_TRUE(game.CanPress(Path("PutBack")));
    game.Snapshot("team_put_back");
    // Holding the card ends its selection, so the twentieth tile returns.
    game.Hold(Tile(1), 0.6f);
    EXPECT_THAT(Listed(), SizeIs(20));
}

TEST_F(TeamEditor, EachTabHasItsOwnTeamAndListsTheCardsOfTheOthers) {
    OpenWith(3);
    Press("TeamTab三");
    EXPECT_EQ(GameData::curTeamIndex, 2);
    EXPECT_EQ(game.TextOf(Path("TeamName")), "队伍三");
    // Cards 1 and 2 are listed although the first team holds them, because only the open team's
    // cards are left out.
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 3));

    Play({"1", "Slot_6", "AutoTeam"});
    const Ids team = Slotted();
    // AutoTeam moves card 1 out of the sixth slot and fills from the front. The order within the
    // first three is left open.
    EXPECT_THAT(Ids(team.begin(), team.begin() + 3), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(team.back(), 0);
    EXPECT_FALSE(Shows("AddSlots"));

    game.Restart();
    Open();
    EXPECT_THAT(Slotted(), ElementsAre(1, 2, 0, 0, 0, 0));
    Press("TeamTab三");
    EXPECT_EQ(Slotted(), team);
}

TEST_F(TeamEditor, SortingAndNewMarksAreStored) {
    for (const int level : {7, 30, 12}) AddCard("N", level)->newIs = 1;
    SignInAndOpen();
    // Levels 7, 30 and 12 belong to cards 1, 2 and 3, so the highest level comes first until Sort
    // reverses it.
    EXPECT_THAT(Listed(), ElementsAre(2, 3, 1));
    Press("Sort");
    EXPECT_THAT(Listed(), ElementsAre(1, 3, 2));
    EXPECT_EQ(game.Stored().profile.sortIndex, 1);
    // One press has been made already, so the labels start at the second of six orders and end
    // with the first.
    for (const char* label : {"▲等级", "类型▼", "▲类型", "获得▼", "▲获得", "等级▼"}) {
        EXPECT_EQ(game.TextOf(Path("Sort")), label);
        Press("Sort");
    }

    EXPECT_TRUE(Shows("IconNew"));
    Press("Back");
    // The marks stay visible until the screen is left, and leaving clears them in storage too.
    for (const CardPtr& card : game.Stored().cards) EXPECT_EQ(card->newIs, 0);
    Open();
    EXPECT_FALSE(Shows("IconNew"));
}

TEST_F(TeamEditor, TheAddSlotCellGrowsTheBoxUpToItsLimit) {
    account.profile.userCardCount = 998;
    OpenWith(3);
    EXPECT_EQ(game.TextOf(Path("Box")), "3/998");
    Press("AddSlots");
    PressInPopUp("DialogPanel/Confirm");
    game.RunUntilSeen("3/999");

    game.Run(kPopUpSeconds);
    if (game.IsShown("DialogPanel")) PressInPopUp("DialogPanel/Cancel");
    Press("AddSlots");
    game.RunUntilSeen("已达到极限");
}

TEST_F(TeamEditor, HoldingACardOpensItsDetailsWithItsNeighboursToPageThrough) {
    // The list is built from left to right, so the SR card gets id 1 and the N card id 2, with
    // empty slots around them.
    account.SetTeam(0, {nullptr, AddCard("SR", 1), nullptr, AddCard("N", 1)});
    Ids superRare;
    for (int i = 0; i < 22; ++i) superRare.push_back(AddCard("SR", 1)->ID);
    AddCard("R", 1);
    SignInAndOpen();
    Press("TabSR");

    game.Hold(Tile(4), 0.4f);
    EXPECT_FALSE(game.IsShown("CardDetailsPanel"));
    game.Hold(Tile(5), 0.55f);
    EXPECT_TRUE(game.IsShown("CardDetailsPanel"));
    EXPECT_EQ(GameData::openMonsterCardDetailInfo->ID, 5);
    // All 22 SR cards can be paged through, though a list page holds 20. Card 1 is missing because
    // it is in the team.
    EXPECT_EQ(GameData::CardDetailsPageCardIDs, superRare);

    PressInPopUp("CardDetailsPanel/Back");
    game.Hold(Tile(2), 0.55f);
    // From a slot, the neighbours are the team's cards with the empty slots skipped.
    EXPECT_THAT(GameData::CardDetailsPageCardIDs, ElementsAre(1, 2));
    EXPECT_THAT(Slotted(), ElementsAre(0, 1, 0, 2, 0, 0));
}

TEST_F(TeamEditor, OnlyListTilesScrolledOutOfViewStopDrawing) {
    OpenWith(30);
    game.Scroll(Tile(10), 5);
    game.Run(1);
    EXPECT_TRUE(game.CanPress(Path("AddSlots")));
    EXPECT_FALSE(DrawsPortrait(Tile(3)));
    EXPECT_TRUE(DrawsPortrait(Tile(8)));
    // Card 1 sits in a slot, outside the scrolled list, so it keeps drawing.
    EXPECT_TRUE(DrawsPortrait(Tile(1)));

    game.Scroll(Tile(10), -5);
    game.Run(1);
    EXPECT_TRUE(DrawsPortrait(Tile(3)));
}

TEST_F(TeamEditor, ACardPickedAndThenScrolledOutOfViewIsDrawnInItsSlot) {
    OpenWith(30);
    PressCard(3);
    game.Scroll(Tile(10), 5);
    game.Run(1);
    // Without this the test could pass with a tile that had never stopped drawing.
    ASSERT_FALSE(DrawsPortrait(Tile(3)));
    Press("Slot_3");
    game.Run(1);
    EXPECT_THAT(Slotted(), ElementsAre(1, 2, 3, 0, 0, 0));
    EXPECT_TRUE(DrawsPortrait(Tile(3)));
}

TEST_F(TeamEditor, TheFloatingCardShowsOnlyWhileADragIsUnderWay) {
    OpenWith(3);
    const CardPtr card = CardOf(*Tile(3));
    // No pointer is down yet, so the event alone must not bring up the floating card.
    DelegateMgr::Instance().settingDragMonsterInfo(true, card);
    game.Step();
    EXPECT_FALSE(Shows("FloatingCard"));

    game.PointerDown(game.PointOn(Tile(3)));
    // The drag state and its target slot are set by hand before the event is sent, and the release
    // below then drops card 3 into Slot_3.
    CardRedactPanel::mouseIsUp = false;
    CardRedactPanel::dragCardParentTwo = game.Find(Path("Slot_3"));
    DelegateMgr::Instance().settingDragMonsterInfo(true, card);
    const Vec2 goal = game.PointOn(Path("Slot_3"));
    game.PointerMove(goal);
    EXPECT_TRUE(game.Find(Path("FloatingCard"))->WorldRect().Contains(goal));
    game.PointerUp();
    EXPECT_FALSE(Shows("FloatingCard"));
    EXPECT_THAT(StoredTeam(), ElementsAre(1, 2, 3, 0, 0, 0));
}

}  // namespace
}  // namespace quorix
