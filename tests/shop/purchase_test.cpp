/*
 * Buys cards and eggs through the shop's dialogs and checks the stored account as well as the
 * screen. A purchase first saves the reduced gold and grants the goods once that save has gone
 * through, and many tests act in between: they hold the gold save on the server, change something
 * such as the shelves, the box or the open panels, and then let the save go with Mend. Offers and
 * cards are put into the account before EnterShop signs in with it.
 */
#include "framework/events/delegate_mgr.h"
#include "net/shop_signals.h"
#include "shop/shop_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Purchase : public ShopFixture {
protected:
    static constexpr int kCardKind = 60, kKindInEgg = 100;
    // Follows the order of the offers in the constructor, so the first offer that a test adds
    // itself lands in slot 3.
    enum Slot { kCard, kEgg, kSameCard };

    Purchase() {
        me.gold = 5000;
        OfferCard(kCardKind, 2000);
        OfferEgg(kKindInEgg, 1600)->eggInfo->atkRan = 3;
        OfferCard(kCardKind, 2000);
    }

    bool HasBadge(int slot) const { return Tile(slot)->FindBelow("IconNew")->IsActiveSelf(); }

    // Leaves the purchase paid for but not yet granted. Earlier saves must finish first, or the
    // fault could catch one of their gold writes instead of this one.
    void BuyWhileTheGoldSaveHangs(int slot) {
        game.WaitForSaves();
        game.server.Break(Fault::Hold, Writes("Gold"));
        Buy(slot);
        game.server.WaitUntilHeld();
    }

    // The account in me keeps the starting gold, so it serves as the expected balance. The
    // parameter is the number of cards owned beforehand.
    void ExpectNothingBought(size_t cards = 0) {
        const Account stored = game.Stored();
        EXPECT_EQ(stored.gold, me.gold);
        EXPECT_THAT(stored.cards, SizeIs(cards));
        EXPECT_THAT(StoredSoldSlots(), IsEmpty());
        EXPECT_EQ(GoldShown(), std::to_string(me.gold));
        EXPECT_FALSE(IsMarkedSold(kCard));
        EXPECT_FALSE(game.IsShown("OpenEggPanel"));
    }
};

TEST_F(Purchase, ACardAndAnEggAreThereAfterANewSignIn) {
    EnterShop();
    EXPECT_TRUE(HasBadge(kSameCard));
    EXPECT_EQ(DigitsOf(Tile(kEgg)->Find("Buy/Digits")), "1600");

    // A hold of 0.2 s still counts as a press and opens the purchase dialog, whereas the 0.6 s
    // used further down opens the card's details.
    game.Hold(Goods(kCard), 0.2f);
    EXPECT_TRUE(game.Sees("确定花费2000金币来购买此商品?"));
    game.Answer("确认");
    EXPECT_EQ(CloseReveal(), 1);
    EXPECT_TRUE(IsMarkedSold(kCard));
    EXPECT_FALSE(HasBadge(kSameCard));
    Buy(kEgg);
    EXPECT_EQ(CloseReveal(), 1);
    EXPECT_EQ(GoldShown(), "1400");
    // Taken after both purchases, so the comparison after the restart covers the sold marks too.
    const auto offers = StoredOffers();

    game.Restart();
    OpenShop();
    game.Run(kAppearanceSeconds);
    game.Snapshot("shop_partly_sold");
    EXPECT_EQ(GoldShown(), "1400");
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(IsMarkedSold(slot), slot <= kEgg) << slot;
    EXPECT_EQ(StoredOffers(), offers);
    const Account stored = game.Stored();
    EXPECT_THAT(stored.eggs, IsEmpty());
    ASSERT_THAT(stored.CardIds(), ElementsAre(1, 2));
    EXPECT_EQ(stored.Card(stored.shop[kCard]->monsterCardID)->MID, kCardKind);
    const CardPtr hatched = stored.Card(stored.shop[kEgg]->monsterCardID);
    EXPECT_EQ(hatched->MID, kKindInEgg);
    // The egg's atkRan of 3 means 3 percent of the kind's attack. The tolerance leaves room for
    // rounding to a whole number: for an attack of 150 the exact bonus is 4.5, and both 4 and 5
    // pass.
    EXPECT_NEAR(hatched->ATK_RM, 0.03 * Kind(kKindInEgg).attack, 0.51);
    EXPECT_EQ(hatched->Orgin, AllEnum::MonsterOrginType::Shop);
}

TEST_F(Purchase, NeedsTheWholePriceAndAnUnsoldOffer) {
    // Exactly the price of the egg in kEgg and one short of the egg added next, which tests both
    // sides of the limit.
    me.gold = 1600;
    OfferEgg(kKindInEgg, 1601);
    OfferCard(kCardKind, 100)->MarkSold(0);
    EnterShop();

    Buy(3);
    EXPECT_TRUE(game.Sees("当前金币不足，商品购买失败！"));
    game.Answer("关闭");
    Buy(4);
    EXPECT_TRUE(game.Sees("此商品已售罄"));
    game.Answer("关闭");
    EXPECT_THAT(game.Stored().cards, IsEmpty());

    Buy(kEgg);
    CloseReveal();
    EXPECT_EQ(game.Stored().gold, 0);
    EXPECT_EQ(GoldShown(), "0");
}

TEST_F(Purchase, AFullBoxGrowsForAVideoAndThenThePurchaseCompletes) {
    OwnCards(50);
    EnterShop();
    Buy(kCard);
    EXPECT_TRUE(game.Sees("卡牌卡槽数量已达上限，是否要解锁额外道具栏？"));
    game.Answer("不要");
    ExpectNothingBought(50);

    // For an egg the full box words its question differently than for a card. After the video it
    // holds 70 instead of 50, and the purchase goes on by itself to 51 cards and 5000 - 1600 =
    // 3400 gold.
    Buy(kEgg);
    EXPECT_TRUE(game.Sees("卡牌卡槽数量即将上限，是否要解锁额外道具栏？"));
    game.Answer("要");
    CloseReveal();
    const Account stored = game.Stored();
    EXPECT_EQ(stored.profile.userCardCount, 70);
    EXPECT_THAT(stored.cards, SizeIs(51));
    EXPECT_EQ(stored.gold, 3400);
    EXPECT_THAT(StoredSoldSlots(), ElementsAre(kEgg));
}

TEST_F(Purchase, ABoxThatCannotGrowRefuses) {
    OwnCards(999, 999);
    EnterShop();
    Buy(kCard);
    EXPECT_TRUE(game.Sees("卡牌卡槽数量已达上限，无法解锁额外道具!"));
    ExpectNothingBought(999);
}

TEST_F(Purchase, LeavingTheShopDropsOneThatWaitsForItsVideo) {
    OwnCards(50);
    EnterShop();
    // Without listeners no video plays or reports back, so the purchase keeps waiting until the
    // test raises the callback itself after leaving the shop. The box then still grows to 70, but
    // no gold is taken.
    DelegateMgr::Instance().adPlayEvent.Clear();
    Buy(kCard);
    game.Answer("要");
    ASSERT_TRUE(ShopSignals::buyShopping);

    game.Press("ShopPanel/Back");
    DelegateMgr::Instance().adCallBackEvent(ConstData::adId_4);
    game.Step(3);
    EXPECT_EQ(game.Stored().profile.userCardCount, 70);
    EXPECT_EQ(game.Stored().gold, me.gold);
}

TEST_F(Purchase, ARefusedGoldSaveLeavesEverythingAsItWas) {
    EnterShop();
    // The 1 limits the fault to a single call, so the second attempt succeeds without a Mend.
    game.server.Break(Fault::Refuse, Writes("Gold"), 1);
    Buy(kCard);
    ExpectNothingBought();

    Buy(kCard);
    CloseReveal();
    EXPECT_EQ(game.Stored().gold, 3000);
    EXPECT_THAT(game.Stored().cards, SizeIs(1));
}

TEST_F(Purchase, ASecondOneIsRefusedWhileTheFirstWaitsForItsGoldSave) {
    EnterShop();
    BuyWhileTheGoldSaveHangs(kCard);
    Buy(kEgg);
    EXPECT_TRUE(game.Sees("上一笔交易还在处理中"));
    EXPECT_FALSE(IsMarkedSold(kCard));

    game.server.Mend();
    CloseReveal();
    const Account stored = game.Stored();
    // Only the card's 2000 has gone: the refused egg was dropped, not queued behind the first
    // purchase.
    EXPECT_EQ(stored.gold, 3000);
    ASSERT_THAT(stored.cards, SizeIs(1));
    EXPECT_EQ(stored.cards.front()->MID, kCardKind);
    EXPECT_THAT(StoredSoldSlots(), ElementsAre(kCard));
}

TEST_F(Purchase, APaidOfferIsGrantedAfterARefreshAndTouchesNoNewerOne) {
    EnterShop();
    BuyWhileTheGoldSaveHangs(kEgg);
    // Slot kEgg now holds another offer than the one paid for. The grant must still give the old
    // egg's kind and must leave the new offer unsold.
    RefreshByVideo();
    const std::string newer = SaveData::Shop().GetShopItemInfoFromID(kEgg)->ToJson();

    game.server.Mend();
    CloseReveal();
    const Account stored = game.Stored();
    EXPECT_EQ(stored.gold, 3400);
    ASSERT_THAT(stored.cards, SizeIs(1));
    EXPECT_EQ(stored.cards.front()->MID, kKindInEgg);
    EXPECT_EQ(StoredOffers().at(kEgg), newer);
    EXPECT_THAT(StoredSoldSlots(), IsEmpty());
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_FALSE(IsMarkedSold(slot)) << slot;
}

TEST_F(Purchase, TheDialogBuysWhatItAskedAboutWhenTheHourEndsBehindIt) {
    // Leaves 20 seconds of the hour, so the restock happens while the dialog is open. The answer
    // still buys the card it named, and the new offer in that slot stays unsold.
    game.server.AdvanceClock(kHour - 20);
    EnterShop();
    game.Press(Goods(kCard));
    game.RunUntil([] { return GameData::loseSeconds == 0; });
    game.Answer("确认");
    CloseReveal();
    EXPECT_EQ(game.Stored().gold, 3000);
    EXPECT_EQ(game.Stored().cards.at(0)->MID, kCardKind);
    EXPECT_THAT(StoredSoldSlots(), IsEmpty());
}

TEST_F(Purchase, ThePriceGoesBackWhenTheBoxHasFilledUpMeanwhile) {
    OwnCards(49);
    me.AddEgg(kEggN, kRipe);
    EnterShop();
    BuyWhileTheGoldSaveHangs(kCard);
    // The purchase was accepted with 49 cards. Hatching the ripe egg now takes the last of the 50
    // places, so the grant finds no room and the price has to be returned.
    game.Press("ShopPanel/Back");
    game.Press(EggSlots().front());
    CloseReveal();
    OpenShop();

    game.server.Mend();
    game.RunUntilSeen("金币已退回");
    ExpectNothingBought(50);
}

TEST_F(Purchase, ACardGrantedOverOpenDetailsOpensItsOwn) {
    // Sold and linked to an owned card, so holding this offer opens that card's details, over
    // which the purchase is then granted.
    OfferCard(7, 100)->MarkSold(me.AddCard(7)->ID);
    me.AddCard(kCardKind);
    EnterShop();
    BuyWhileTheGoldSaveHangs(kCard);
    game.Hold(Goods(3), 0.6f);
    game.Press("CardDetailsPanel/LevelUp");

    game.server.Mend();
    game.RunUntilShown("OpenEggPanel");
    game.Run(1);
    // The details must now show the new card instead of the kind 7 that was open before, with its
    // level-up panel gone.
    game.Hold("OpenEggPanel/Face", 0.6f);
    EXPECT_EQ(game.TextOf("CardDetailsPanel/Summary/Name"), Kind(kCardKind).name);
    EXPECT_FALSE(game.IsShown("UpLevelPanel"));
    game.Press("CardDetailsPanel/Back");
    CloseReveal();
    EXPECT_TRUE(game.CanPress("ShopPanel/Back"));
}

TEST_F(Purchase, QuittingRightAfterPayingStillGrants) {
    EnterShop();
    BuyWhileTheGoldSaveHangs(kCard);
    // The test runs no frame between releasing the save and restarting, so the grant has to
    // survive the quit.
    game.server.Mend();
    game.Restart();
    EXPECT_EQ(game.Stored().gold, 3000);
    EXPECT_THAT(game.Stored().cards, SizeIs(1));
    EXPECT_THAT(StoredSoldSlots(), ElementsAre(kCard));
}

TEST_F(Purchase, AHoldShowsTheGrantedCardOrAPreviewButNeverAnEggsSecret) {
    const int grantedCard = me.AddCard(7)->ID;
    const int grantedByEgg = me.AddCard(8)->ID;
    OfferCard(7, 100)->MarkSold(grantedCard);
    OfferEgg(8, 100)->MarkSold(grantedByEgg);
    // The link leads to a card of kind 7 while the offer is for kind 9, so it does not count as
    // the granted card. The hold falls back to a preview without operations, as row 5 below
    // expects.
    OfferCard(9, 100)->MarkSold(grantedCard);
    OfferEgg(9, 100)->MarkSold(0);
    EnterShop();

    constexpr int kNothing = 0;
    const struct {
        int slot;
        int shownKind;
        bool canOperate;
    } cases[] = {
        {kCard, kCardKind, false}, {kEgg, kNothing, false}, {3, 7, true}, {4, 8, true}, {5, 9, false},
        {6, kNothing, false}};
    for (const auto& hold : cases) {
        SCOPED_TRACE(hold.slot);
        game.Hold(Goods(hold.slot), 0.6f);
        game.Run(0.5f);
        // A long hold must not also count as a press, which would ask to buy.
        EXPECT_FALSE(game.IsShown("DialogPanel"));
        ASSERT_EQ(game.IsShown("CardDetailsPanel"), hold.shownKind != kNothing);
        if (hold.shownKind == kNothing) continue;
        EXPECT_EQ(game.TextOf("CardDetailsPanel/Summary/Name"), Kind(hold.shownKind).name);
        EXPECT_EQ(game.IsShown("CardDetailsPanel/LevelUp"), hold.canOperate);
        game.Press("CardDetailsPanel/Back");
    }
}

}  // namespace
}  // namespace quorix
