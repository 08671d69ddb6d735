/*
 * Follows eggs from their drop to the card that hatches, and the prizes of a won battle from the
 * roll to what the player keeps. Hatching and drops both need free places, so the tests fill the
 * store to its limit and check what stays behind. Random draws are forced before GameData is
 * called, which makes each outcome exact. A sign-in afterwards shows whether the result was
 * stored.
 */
#include "data/rules/card_slot_offer.h"
#include "framework/events/delegate_mgr.h"
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Hatching = Player;

TEST_F(Hatching, AnEggRipensFromTheBattleAfterItsDropUpToItsMaximum) {
    const EggPtr egg = OwnEgg("N");
    egg->newIs = "1";
    std::vector<int> counts;
    // While newIs is "1" the first battle leaves the count at 0. The next five raise it to 5, and
    // the seventh changes nothing.
    for (int battle = 0; battle < 7; ++battle) {
        GameData::UpdateUserAllEggCount();
        counts.push_back(egg->GetCount());
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4, 5, 5));
    SignInAgain();
    EXPECT_EQ(Eggs().at(0)->Count, 5);
}

TEST_F(Hatching, EggsWithoutRoomStayWithThePlayer) {
    OwnCards(48);
    // Two places are free for three eggs, so both eggs of kind 7 hatch and the one of kind 8
    // stays.
    for (const int kind : {7, 7, 8}) OwnEgg("R")->cardId = kind;
    GameData::AddOpenEggInfo(Eggs());
    EXPECT_THAT(Ids(GameData::openMonsterInfos), ElementsAre(49, 50));
    EXPECT_TRUE(GameData::allUIPanelState["OpenEggPanel"]);

    SignInAgain();
    ASSERT_THAT(Eggs(), SizeIs(1));
    EXPECT_EQ(Eggs()[0]->cardId, 8);
    EXPECT_EQ(Card(49)->MID, 7);
    EXPECT_EQ(Card(49)->Orgin, AllEnum::MonsterOrginType::OpenEgg);
    EXPECT_EQ(Card(49)->newIs, 1);
    // Card 50 is the second of kind 7, and only the first of a kind is marked as new.
    EXPECT_EQ(Card(50)->newIs, 0);
}

TEST_F(Hatching, AnEggHatchesOnlyOnce) {
    const EggPtr egg = OwnEgg("N");
    GameData::AddOpenEggInfo(egg);
    GameData::QueueEggsForCardSlots({egg});
    // The egg is queued although it has hatched already, so opening the queue must not make a
    // second card.
    GameData::OpenEggOpenFailEggs();
    EXPECT_THAT(Owned(), SizeIs(1));
}

TEST_F(Hatching, TheCardIsStoredBeforeItsEggIsGone) {
    const EggPtr egg = OwnEgg("N");
    // OwnEgg has queued a save of the eggs. Without waiting for it, the hold below would catch
    // that write instead of the one that takes the egg away.
    Settle();
    server.Break(Fault::Hold, Writes("UserEggData"), 1);
    GameData::AddOpenEggInfo(egg);
    // The eggs are sent only once the queue has taken in the confirmation of the card.
    WaitForWorkers();
    server.WaitUntilHeld();
    // The egg's removal is still held, so a game that ended now would leave both card and egg
    // stored rather than neither.
    EXPECT_THAT(StoredPage(0), SizeIs(1));
}

TEST_F(Hatching, AcceptingMoreSlotsQueuesTheEggAndAsksForTheVideo) {
    std::vector<std::string> videos;
    DelegateMgr::Instance().adPlayEvent.Add(ui.Find("GameRoot"),
                                            [&](const std::string& ad) { videos.push_back(ad); });
    const EggPtr egg = OwnEgg("N");
    const CardSlotOffer offer{.title = "开蛋失败",
                              .accepted = [egg] { GameData::QueueEggsForCardSlots({egg}); }};

    offer.Show();
    ui.Run(1);
    ui.PressText("要");
    EXPECT_THAT(videos, ElementsAre(ConstData::adId_4));
    // The listener only notes the request and plays nothing, so the test opens the queued eggs
    // itself.
    GameData::OpenEggOpenFailEggs();
    EXPECT_THAT(Eggs(), IsEmpty());

    // At 999 the capacity cannot grow, so the offer has to say so.
    SaveData::Profile().SetUserCardCount(999);
    offer.Show();
    ui.RunUntilSeen("无法解锁额外道具");
}

class Drops : public Player {
protected:
    static void Drop(int roll, int gold = 35) {
        ForceDraws({roll, gold});
        GameData::CardFallPrize(Kind(1));
    }
};

TEST_F(Drops, TheRollDecidesTheDrop) {
    // The rolls stand at the edges of the ranges: up to 2 a card, 3 an SSR egg, 4 to 8 SR, 9 to 18
    // R, 19 to 46 N, and nothing above.
    const std::pair<int, const char*> cases[] = {{1, "card"}, {2, "card"},  {3, "SSR"},   {4, "SR"},
                                                 {8, "SR"},   {9, "R"},     {18, "R"},    {19, "N"},
                                                 {46, "N"},   {47, "none"}, {100, "none"}};
    for (const auto& [roll, expected] : cases) {
        GameData::allFallPrizeInfos.clear();
        Drop(roll);
        std::string dropped = "none";
        for (const FallPrizeInfo& drop : GameData::allFallPrizeInfos) {
            dropped = drop.monsterInfo ? "card" : drop.eggBaseInfo->Rare;
        }
        EXPECT_EQ(dropped, expected) << roll;
    }
    // Nine of the eleven rolls drop something and bring 35 gold each; 47 and 100 bring none.
    EXPECT_EQ(GameData::curGoldNumTemp, kGold + 9 * 35);
    EXPECT_EQ(Card(1)->newIs, 1);
    EXPECT_EQ(Card(2)->newIs, 0);
}

TEST_F(Drops, GoldFollowsTheEnemysRarity) {
    const std::tuple<const char*, int, int> cases[] = {
        {"N", 1, 2000}, {"R", 2000, 5000}, {"SR", 5000, 25000}, {"SSR", 25000, 100000}, {"?", 1, 2000}};
    for (const auto& [rare, low, high] : cases) {
        std::pair<int, int> range;
        // Notes the bounds that are asked for and answers with the lower one, so the range itself
        // can be compared.
        Random::Force([&](int from, int to) { return (range = {from, to}).first; });
        GameData::CardFallGoldNums({.rare = rare});
        EXPECT_EQ(range, std::pair(low, high)) << rare;
    }
}

TEST_F(Drops, WithoutRoomOnlyTheGoldIsGranted) {
    OwnCards(50);
    // The store keeps ten eggs, so the eleventh is turned away and the egg dropped below finds no
    // place either.
    for (int egg = 0; egg < 11; ++egg) OwnEgg("N");
    Drop(1);
    Drop(3);
    EXPECT_THAT(Owned(), SizeIs(50));
    EXPECT_THAT(Eggs(), SizeIs(10));
    // The card is still listed among the drops although it was not kept, while the egg's entry
    // comes without its kind.
    EXPECT_TRUE(GameData::allFallPrizeInfos.at(0).monsterInfo);
    EXPECT_FALSE(GameData::allFallPrizeInfos.at(1).eggBaseInfo);
    EXPECT_EQ(GameData::curGoldNumTemp, kGold + 70);
}

TEST_F(Drops, QuittingMidBattleKeepsThem) {
    Drop(1);
    Drop(9);
    GameData::CloseAllThread();
    SignInAgain();
    EXPECT_THAT(Owned(), SizeIs(1));
    EXPECT_THAT(Eggs(), SizeIs(1));
    EXPECT_EQ(GameData::curGoldNum, kGold + 70);

    // The sign-in cleared the list of calls and nothing has changed since, so closing again must
    // send nothing.
    GameData::CloseAllThread();
    EXPECT_THAT(server.Calls(), IsEmpty());
}

}  // namespace
}  // namespace quorix
