/*
 * Feeds copies of a card to the hero and checks the level, gold and cards that result. A feeding
 * goes through the pop-up: tiles are chosen, the panel previews the outcome, and confirming first
 * saves the payment and then applies the levels and consumes the copies. Several tests hold the
 * gold save at the server, change something in between and release it, to show that each feeding
 * is applied once, to the confirmed card, or not at all. With the fixture's steps a level takes 10
 * experience and 100 gold, so one point costs 10 gold.
 */
#include <fmt/core.h>

#include "card_details/details_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;

class LevelUp : public DetailsFixture {
protected:
    // A fresh copy is already worth one point by itself, so its own experience supplies the
    // remaining worth - 1.
    CardPtr AddFodder(int worth) {
        const CardPtr card = me.AddCard(kKind);
        card->exp = worth - 1;
        return card;
    }
    void OpenPopUp() {
        game.Press("CardDetailsPanel/LevelUp");
        game.Run(0.5f);
    }
    void Tap(const std::string& name) { game.Press("UpLevelPanel/" + name); }
    void Feed(std::initializer_list<const char*> tiles) {
        OpenPopUp();
        for (const char* tile : tiles) Tap(tile);
        Tap("Confirm");
    }
    /// Its payment waits until the server is mended.
    void FeedAndHoldPayment(std::initializer_list<const char*> tiles) {
        game.server.Break(Fault::Hold, Writes("Gold"));
        Feed(tiles);
        // Returning earlier would let a test act before the payment is really under way.
        game.server.WaitUntilHeld();
    }
    void ReleasePayment() {
        game.server.Mend();
        game.WaitForSaves();
        // The saves are finished by now, but the game needs a step to act on their outcome.
        game.Step();
    }
    // In the order of the tiles on the visible page, not in the order of choice.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> numbers;
        for (GameObject* number : game.FindAll("UpLevelPanel/CardIndexTxt"))
            numbers.push_back(game.TextOf(number));
        return numbers;
    }
    void ExpectStored(int level, int gold, size_t cards) {
        const Account stored = game.Stored();
        EXPECT_EQ(stored.Card(hero->ID)->LV, level);
        EXPECT_EQ(stored.gold, gold);
        EXPECT_EQ(stored.cards.size(), cards);
    }
};

TEST_F(LevelUp, ASelectionIsPreviewedAboveThePopUpUntilItIsCancelled) {
    AddFodder(25);
    SignInAndOpen();
    OpenPopUp();
    Tap("0_1");
    // 25 points lift level 3 to 5 and leave 5 of 10. Gold is charged for every point, so the price
    // is 250 and not the 200 of two full levels.
    EXPECT_EQ(Shown("Summary/Level"), "Lv：5");
    EXPECT_EQ(Shown("Cost"), "<color=#FFB11A>250</color>");
    EXPECT_FLOAT_EQ(LevelBar(), 0.5f);
    EXPECT_EQ(Shown("Health/Value"), fmt::format("<color=#FFFFFF>{}</color><color=#00E716>+{}</color>",
                                                 hero->HP(), 2 * hero->HP_Offset()));
    // The preview is of use only if the pop-up does not cover the values it changes.
    EXPECT_GE(game.Find("Stats/Health")->WorldRect().y,
              game.Find("UpLevelPanel/ShadeEdge")->WorldRect().Top());
    EXPECT_FALSE(game.CanPress("CardDetailsPanel/Back"));

    Tap("Cancel");
    EXPECT_EQ(Shown("Summary/Level"), "Lv：3");
    EXPECT_EQ(Shown("Cost"), "升级: 100");
    EXPECT_FALSE(game.Sees("#00E716"));
    ExpectStored(3, kStartGold, 2);
}

TEST_F(LevelUp, ListsUnlockedCopiesInPagesAndNumbersThemInTheOrderChosen) {
    // Neither the locked copy nor the card of another kind may appear, which leaves seven tiles:
    // six on the first page and one on the second.
    AddFodder(1)->LOCK = 1;
    me.AddCard(kOtherKind);
    for (int copy = 0; copy < 7; ++copy) AddFodder(1);
    SignInAndOpen();
    OpenPopUp();
    Tap("PageUp");
    EXPECT_TRUE(game.Sees("到顶啦!"));
    for (const char* tile : {"0_3", "0_2", "PageDown", "1_1", "PageDown"}) Tap(tile);
    EXPECT_TRUE(game.Sees("到底啦!"));
    EXPECT_EQ(game.TextOf("UpLevelPanel/Page"), "2/2");
    EXPECT_EQ(game.FindAll("UpLevelPanel/Face").size(), 1);
    for (const char* tile : {"PageUp", "0_1"}) Tap(tile);
    // Chosen in the order 0_3, 0_2, 1_1, 0_1. The first page therefore reads 4, 2, 1, and the 3 is
    // on the other page.
    EXPECT_THAT(Numbers(), ElementsAre("4", "2", "1"));
    Tap("0_3");
    // Dropping the first choice moves the others up by one, including the tile on the page that is
    // not visible.
    EXPECT_THAT(Numbers(), ElementsAre("3", "1"));
    Tap("PageDown");
    EXPECT_THAT(Numbers(), ElementsAre("2"));

    const GameObject* oldest = game.Find("UpLevelPanel/0_1");
    Tap("Cancel");
    OpenPopUp();
    EXPECT_THAT(Numbers(), testing::IsEmpty());
    EXPECT_EQ(game.Find("UpLevelPanel/0_1"), oldest) << "tiles come back from the pool";
}

TEST_F(LevelUp, FeedingTakesExactGoldAndCardsFromAnyPageAndTeam) {
    const CardPtr teamMate = AddFodder(12);
    for (int filler = 0; filler < 35; ++filler) me.AddCard(kOtherKind);
    const CardPtr onSecondPage = AddFodder(8);
    me.SetTeam(1, {teamMate, hero});
    // Exactly the price of 12 + 8 = 20 points, so the gold has to end at 0 without being refused.
    me.gold = 200;
    SignInAndOpen();
    OpenPopUp();
    EXPECT_EQ(game.FindAll("UpLevelPanel/TeamMark").size(), 1);
    for (const char* control : {"0_1", "0_2", "Confirm"}) Tap(control);

    ExpectStored(5, 0, 36);
    EXPECT_EQ(Shown("Summary/Level"), "Lv：5");
    game.Restart();
    EXPECT_EQ(Live(hero)->exp, 0);
    EXPECT_FALSE(Live(teamMate) || Live(onSecondPage));
    // The consumed team mate leaves an empty place, and the hero keeps its position instead of
    // moving up.
    EXPECT_THAT(SaveData::Profile().Team(1), ElementsAre(0, hero->ID, 0, 0, 0, 0));
}

TEST_F(LevelUp, RefusalsSayWhyAndCostNothing) {
    const CardPtr ahead = me.AddCard(kOtherKind, 4);
    AddFodder(9);
    AddFodder(1);
    // The stage reached also limits the card level, so the hero at level 3 may gain experience but
    // not another level.
    me.profile.HighestLevel = 3;
    // One less than the 90 that the 9 points of the first copy cost.
    me.gold = 89;
    SignInAndOpen();
    const std::string limit = "当前最高可升级至3级,请先推进主线!";

    Feed({});
    EXPECT_TRUE(game.Sees("升级卡牌花费的经验不足!"));
    game.Answer("关闭");
    OpenPopUp();
    Tap("0_1");
    // 9 + 1 points would reach level 4, so this tile is refused and gets no number, while the
    // first stays chosen.
    Tap("0_2");
    EXPECT_TRUE(game.Sees(limit));
    game.Answer("确认");
    EXPECT_THAT(Numbers(), ElementsAre("1"));
    Tap("Confirm");
    EXPECT_TRUE(game.Sees("金币数量不足，无法升级!"));
    game.Answer("关闭");
    Leave();

    // This card is already above the limit, so the refusal comes before the pop-up opens.
    Open(ahead);
    OpenPopUp();
    EXPECT_TRUE(game.Sees(limit));
    EXPECT_FALSE(game.IsShown("UpLevelPanel"));
    ExpectStored(3, 89, 4);
}

TEST_F(LevelUp, ARefusedGoldSaveLeavesGoldAndCardsAsTheyWere) {
    AddFodder(10);
    SignInAndOpen();
    // Refuses a single save, which lets the second attempt below go through with the same copy.
    game.server.Break(Fault::Refuse, Writes("Gold"), 1);
    Feed({"0_1"});
    game.Run(4);
    ExpectStored(3, kStartGold, 2);
    EXPECT_EQ(GameData::curGoldNum, kStartGold);
    EXPECT_EQ(Shown("Summary/Level"), "Lv：3");

    Feed({"0_1"});
    ExpectStored(4, kStartGold - kStepGold, 1);
}

TEST_F(LevelUp, ASecondOneIsRefusedWhileTheFirstWaitsForItsPayment) {
    AddFodder(10);
    AddFodder(10);
    SignInAndOpen();
    FeedAndHoldPayment({"0_1"});
    Feed({"0_2"});
    EXPECT_TRUE(game.Sees("上一笔交易还在处理中"));
    ReleasePayment();
    // The hero and the second copy remain, and only one payment was taken.
    ExpectStored(4, kStartGold - kStepGold, 2);
}

TEST_F(LevelUp, ACardThatIsConsumedWhileSelectedAgainCountsOnlyOnce) {
    AddFodder(10);
    SignInAndOpen();
    FeedAndHoldPayment({"0_1"});
    OpenPopUp();
    Tap("0_1");
    ReleasePayment();
    // Applying the first feeding removes the copy from the open pop-up and from the new selection,
    // so confirming again has nothing to charge for.
    EXPECT_TRUE(game.IsShown("UpLevelPanel/Empty"));
    Tap("Confirm");
    ExpectStored(4, kStartGold - kStepGold, 1);
}

TEST_F(LevelUp, OneThatCostsNothingAppliesAtOnce) {
    AddFodder(5);
    SignInAndOpen();
    // 9 gold over 10 points is 0 per point in whole numbers, which makes the feeding free. It
    // comes after signing in because that defines the steps anew.
    DefineSteps(kStepExp - 1);
    // Would block any gold save, so the stored result below proves that a free feeding does not
    // wait for one.
    game.server.Break(Fault::Hold, Writes("Gold"));
    Feed({"0_1"});
    EXPECT_FLOAT_EQ(LevelBar(), 0.5f);
    ExpectStored(3, kStartGold, 1);
}

TEST_F(LevelUp, PagingAwayMeanwhileStillLevelsTheConfirmedCard) {
    const CardPtr other = me.AddCard(kOtherKind, 9);
    const CardPtr fodder = AddFodder(10);
    SignIn();
    GameData::SaveCardDetailsPageCards({hero->ID, other->ID, fodder->ID});
    Open(hero);
    FeedAndHoldPayment({"0_1"});
    game.Press("Paging/Next");
    ReleasePayment();
    // The panel stays on the card paged to, although the levels go to the one that was confirmed.
    EXPECT_EQ(Shown("Summary/Level"), "Lv：9");
    // The consumed copy was the last in the list, so there is no page left to go to.
    EXPECT_FALSE(game.IsShown("Paging/Next"));
    ExpectStored(4, kStartGold - kStepGold, 2);
}

TEST_F(LevelUp, ANewCardAddedOnceTheFodderHasLeftMeanwhileIsSpared) {
    const CardPtr fodder = AddFodder(10);
    SignInAndOpen();
    FeedAndHoldPayment({"0_1"});
    SaveData::Cards().RemoveOne(Live(fodder), true);
    const auto newcomer = std::make_shared<UserMonsterInfo>(*hero->BaseInfo(), false);
    SaveData::Cards().AddOne(newcomer, true);
    // The save without the fodder waits behind the payment, so its identifier is still taken.
    ASSERT_NE(newcomer->ID, fodder->ID);
    ReleasePayment();
    // The hero and the newcomer: the pending feeding must consume the copy it was confirmed with
    // and nothing that arrived since.
    ExpectStored(4, kStartGold - kStepGold, 2);
}

TEST_F(LevelUp, TheGoldGoesBackWhenTheTargetIsGoneByThen) {
    const CardPtr fodder = AddFodder(10);
    SignInAndOpen();
    FeedAndHoldPayment({"0_1"});
    SaveData::Cards().RemoveOne(Live(hero), true);
    ReleasePayment();
    EXPECT_EQ(game.Stored().gold, kStartGold);
    // With no card to level, the copy is not consumed either.
    EXPECT_THAT(game.Stored().CardIds(), ElementsAre(fodder->ID));
}

TEST_F(LevelUp, QuittingRightAfterConfirmingLosesNothing) {
    AddFodder(10);
    SignInAndOpen();
    FeedAndHoldPayment({"0_1"});
    game.server.Mend();
    // Restarts without waiting for the saves, so the payment, the level and the loss of the copy
    // all have to be carried through on the way out.
    game.Restart();
    ExpectStored(4, kStartGold - kStepGold, 1);
}

}  // namespace
}  // namespace quorix
