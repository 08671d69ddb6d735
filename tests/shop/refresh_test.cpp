/*
 * Checks how the shop is stocked and how it is restocked, by the end of the hour or by a video.
 * Time comes from two sources that the tests set apart: the server's clock, moved with
 * AdvanceClock, and the game's own count of elapsed seconds in loseSeconds. The count decides when
 * a restock is due, while the stored period start normally comes from the clock. The Refresh
 * fixture begins with one sold offer, so an empty list of sold slots shows that a restock has
 * happened.
 */
#include <map>

#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "framework/settings.h"
#include "shop/shop_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Shelves = ShopFixture;

class Refresh : public ShopFixture {
protected:
    Refresh() { OfferCard(1, 100)->MarkSold(0); }

    /// "hhmmss".
    std::string Countdown() const { return DigitsOf(game.Find("ShopPanel/Countdown/Digits")); }
    /// In seconds after the test server's start time.
    int StoredPeriodStart() {
        return MyTool::GetSeconds(me.profile.shopRefreshStartTime,
                                  game.Stored().profile.shopRefreshStartTime);
    }
    /// With the counter stopped, so that it holds exactly what the sign-in worked out.
    void SignInAfter(int seconds) {
        game.server.AdvanceClock(seconds);
        game.SignIn(me);
        GameData::startRefreshShopTimer = false;
        GameData::loseSeconds = seconds;
    }
};

TEST_F(Shelves, AnEmptyShopIsFilledOnceAndItsTilesAppearInTurn) {
    // More than the eight digits of the display can show, so the shop stops at 99999999.
    me.gold = 150'000'000;
    game.SignIn(me);
    game.WaitForSaves();
    // Calls up to here are forgotten, so the count below covers the two openings: the first fills
    // and saves the shop, the second writes nothing.
    game.server.ForgetCalls();
    OpenShop();
    game.Run(0.5f);
    // On the first opening the tiles come in one by one, about 11 after half a second. On the
    // second all of them are there at once.
    EXPECT_NEAR(TilesShown(), 11, 2);
    EXPECT_EQ(GoldShown(), "99999999");

    game.Press("ShopPanel/Back");
    OpenShop();
    EXPECT_EQ(TilesShown(), kSlots);
    const auto offers = game.Stored().shop;
    EXPECT_THAT(game.server.Calls(Writes("UserShopData")), SizeIs(1));
    ASSERT_THAT(offers, SizeIs(kSlots));
    game.Run(0.5f);
    game.Snapshot("shop_fresh");
    for (int slot = 0; slot < kSlots; ++slot) {
        EXPECT_EQ(offers[slot]->ID, slot);
        EXPECT_EQ(Tile(slot)->Name(), "Shop" + offers[slot]->shopType);
        EXPECT_EQ(DigitsOf(Tile(slot)->Find("Buy/Digits")), std::to_string(offers[slot]->gold));
        EXPECT_TRUE(game.CanPress(Goods(slot)) && game.CanPress(Tile(slot)->Find("Buy"))) << slot;
    }
}

TEST_F(Shelves, TwoInFiveOffersAreCardsAndTheRarityDecidesThePrice) {
    game.SignIn(me);
    // An egg costs four fifths of the card of the same rarity, for example 1600 against 2000.
    // Comparing whole maps also requires that all eight combinations were rolled and no other.
    const std::map<std::string, int> prices = {{"CardN", 100},       {"CardR", 2000},    {"CardSR", 10'000},
                                               {"CardSSR", 200'000}, {"EggN", 80},       {"EggR", 1600},
                                               {"EggSR", 8000},      {"EggSSR", 160'000}};
    std::map<std::string, int> rolledPrices;
    int cards = 0;
    for (int roll = 0; roll < 5000; ++roll) {
        const OfferPtr offer = RollOffer(0);
        ASSERT_TRUE(offer->IsValid()) << offer->ToJson();
        rolledPrices[offer->shopType + offer->shopRare] = offer->gold;
        cards += offer->shopType == "Card";
    }
    EXPECT_EQ(rolledPrices, prices);
    // Two fifths of 5000 rolls are 2000. The standard deviation is about 35, so 120 allows roughly
    // three and a half of them.
    EXPECT_NEAR(cards, 2000, 120);
}

TEST_F(Refresh, TheVideoReplacesEveryOfferAndLeavesTheCountdown) {
    // 3600 - 1801 leaves 1799 seconds, shown as 29 minutes and 59 seconds.
    SignInAfter(1801);
    OpenShop();
    game.Step();
    EXPECT_EQ(Countdown(), "002959");
    const auto before = StoredOffers();

    game.Press("ShopPanel/Refresh");
    game.Answer("不要");
    EXPECT_EQ(StoredOffers(), before);

    RefreshByVideo();
    EXPECT_THAT(StoredOffers(), SizeIs(kSlots));
    EXPECT_NE(StoredOffers(), before);
    EXPECT_THAT(StoredSoldSlots(), IsEmpty());
    EXPECT_EQ(Countdown(), "002959");
    // A video leaves the hour running, so the stored start must not move either.
    EXPECT_EQ(StoredPeriodStart(), 0);
}

TEST_F(Refresh, TheEndOfTheHourRestocksAndTheNextSignInCountsFromIt) {
    game.server.AdvanceClock(kHour - 10);
    EnterShop();
    // Moves the server's clock but not the game's count, which still has its ten seconds to run.
    // The restock is therefore stamped 3600 - 10 + 25 = 3615, by the clock.
    game.server.AdvanceClock(25);
    game.RunUntil([this] { return Countdown() == "000001"; });
    EXPECT_THAT(StoredSoldSlots(), ElementsAre(0));
    game.RunUntil([this] { return Countdown() == "010000"; });
    game.Run(0.5f);
    EXPECT_THAT(StoredSoldSlots(), IsEmpty());
    EXPECT_EQ(StoredPeriodStart(), kHour + 15);
    const auto offers = StoredOffers();

    game.server.AdvanceClock(600);
    game.Restart();
    OpenShop();
    game.Step();
    // Ten minutes of the new hour have passed on the server, and the few seconds since then bring
    // the display just below 50 minutes.
    EXPECT_THAT(Countdown(), testing::StartsWith("0049"));
    EXPECT_EQ(StoredOffers(), offers);
}

TEST_F(Refresh, RunsAtExactlyAnHourAndIsStampedThoughTheShopClosesAtOnce) {
    SignInAfter(kHour);
    // The stamp must be the clock's time at the restock, 3640, and not the 3600 counted at the
    // sign-in. Closing the shop straight away must not lose it.
    game.server.AdvanceClock(40);
    OpenShop();
    game.RunUntil([] { return GameData::loseSeconds == 0; }, 0.1f);
    MyTool::CloseUIPanel(UIPanelName::shopPanel);
    game.Run(0.5f);
    EXPECT_THAT(StoredSoldSlots(), IsEmpty());
    EXPECT_EQ(StoredPeriodStart(), kHour + 40);
}

TEST_F(Refresh, QuittingBeforeTheClockAnswersGivesNoSecondRefresh) {
    SignInAfter(2 * kHour);
    OpenShop();
    game.RunUntil([] { return GameData::loseSeconds == 0; });
    // Quits as soon as the count is reset. If the new start were not stored by then, the next
    // sign-in would count the same two hours again and restock once more.
    game.Restart();
    EXPECT_EQ(StoredPeriodStart(), 2 * kHour);
    EXPECT_LT(GameData::loseSeconds, 60);
}

TEST_F(Refresh, AClockThatCannotBeReachedLeavesASoundStartTime) {
    SignInAfter(2 * kHour);
    // Set after the sign-in, so it is the restock that misses the clock. The start must still move
    // on from 0 to 7200.
    settings::webAddress.Set("http://127.0.0.1:1/");
    OpenShop();
    game.Run(0.5f);
    EXPECT_EQ(StoredPeriodStart(), 2 * kHour);
}

TEST_F(Refresh, WaitsForTheNetwork) {
    SignInAfter(kHour - 1);
    OpenShop();
    game.Step();
    game.device.online = false;
    // The hour is over while the game is offline, so the display stays at its last second and the
    // sold offer remains until the network returns.
    GameData::loseSeconds = kHour;
    game.Run(1);
    EXPECT_EQ(Countdown(), "000001");
    EXPECT_THAT(StoredSoldSlots(), ElementsAre(0));

    game.device.online = true;
    game.Step(2);
    EXPECT_THAT(StoredSoldSlots(), IsEmpty());
}

TEST_F(Refresh, RestartsARunningAppearanceAndAlsoReachesAClosedShop) {
    SignInAfter(kHour - 1);
    OpenShop();
    game.Run(0.4f);
    // Restocks 0.4 s into the first appearance. About 10 tiles after another 0.5 s means that the
    // appearance began again; carrying on would have shown far more.
    GameData::loseSeconds = kHour;
    game.Run(0.5f);
    const size_t shown = TilesShown();
    EXPECT_NEAR(shown, 10, 1);
    // Exactly the first slots may be active, so no tile is left over from the interrupted
    // appearance.
    for (int slot = 0; slot < kSlots; ++slot)
        EXPECT_EQ(Tile(slot)->IsActive(), slot < static_cast<int>(shown)) << slot;
    game.Run(kAppearanceSeconds);
    EXPECT_EQ(TilesShown(), kSlots);
    for (const GameObject* idle : game.Find("PoolGo")->Children()) EXPECT_FALSE(idle->IsActiveSelf());

    const auto before = StoredOffers();
    game.Press("ShopPanel/Back");
    // Raised directly because the closed shop has no button to press. The offers must still
    // change, and the next opening shows them all at once.
    DelegateMgr::Instance().adCallBackEvent(ConstData::adId_2);
    game.Step(2);
    EXPECT_NE(StoredOffers(), before);
    OpenShop();
    EXPECT_EQ(TilesShown(), kSlots);
}

}  // namespace
}  // namespace quorix
