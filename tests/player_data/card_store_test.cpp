/*
 * Puts the player's cards through purchases, removals, sorting and full saves, and checks what
 * memory and the server's pages hold afterwards. Thirty cards fill a page, stored under
 * UserMonsterData and the page's number, counted from 0. Most tests run along one path: OwnCards
 * fills the store, server.Break arranges a fault, a change queues its writes, Settle waits for
 * them, and Recover mends the server and flushes what failed. SignInAgain rebuilds memory from the
 * stored texts, so a check after it speaks of what survived, while a check before it may pass on
 * memory alone.
 */
#include <numeric>

#include "net/client/save_keys.h"
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

using CardStore = Player;

// Both ends are included, so Range(61, 65) gives five identifiers. A last below first - 1 would
// ask the vector for a negative size.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

/// As a purchase does it.
CardPtr Buy() {
    const CardPtr card = NewCard(2);
    // With false AddOne leaves the saving to the operation below. It also sets the identifier,
    // which callers read from the returned card.
    EXPECT_TRUE(SaveData::Cards().AddOne(card, false));
    SaveData::Cards().OperateMonsterData({{CardOperation::Add, card}});
    return card;
}

TEST_F(CardStore, GivesTheLowestFreeIdentifierAndRefusesWhenFull) {
    // A fresh player has room for 50, so this fills the store without OwnCards raising the
    // capacity.
    OwnCards(50);
    const CardPtr refused = NewCard();
    EXPECT_FALSE(SaveData::Cards().AddOne(refused, true));
    EXPECT_EQ(refused->ID, 0);

    Consume({3, 1});
    // True means that the cards do not fit: 48 of 50 places are taken, so two more still fit and
    // three do not.
    EXPECT_FALSE(GameData::GetUserCardCountResult(2));
    EXPECT_TRUE(GameData::GetUserCardCountResult(3));
    // Only once the server no longer holds them.
    Settle();
    EXPECT_EQ(Buy()->ID, 1);
    EXPECT_EQ(Buy()->ID, 3);
}

TEST_F(CardStore, CapacityGrowsUpTo999) {
    // Twenty slots are added and the sum is cut at 999: 978 gives 998, 979 just reaches 999, and a
    // stored 5000 comes down to it.
    for (const auto& [stored, grown] : {std::pair{30, 70}, {978, 998}, {979, 999}, {990, 999}, {5000, 999}}) {
        SaveData::Profile().userCardCount = stored;
        EXPECT_EQ(GameData::UpdateUserCardCount(20), grown);
        EXPECT_EQ(GameData::UserCardCountIsMax(), grown == 999);
    }
}

TEST_F(CardStore, SortsByLevelKindOrTime) {
    OwnCards(3);
    const std::tuple<int, int, const char*> cards[] = {
        {5, 40, "2026/01/02 00:00:00"}, {12, 7, "2025/12/31 23:59:59"}, {1, 19, "2026/01/10 00:00:00"}};
    for (int id = 1; id <= 3; ++id) std::tie(Card(id)->LV, Card(id)->MID, Card(id)->CRT_T) = cards[id - 1];

    // Even indexes sort downwards and odd ones upwards for level (0, 1) and kind (2, 3), while 4
    // puts the newest first and 5 the oldest. The second 1 changes the order before the unknown
    // index 9 is tried, so 9 has to sort the cards and cannot pass by leaving them as 5 did.
    const std::pair<int, std::vector<int>> orders[] = {{0, {2, 1, 3}}, {1, {3, 1, 2}}, {2, {1, 3, 2}},
                                                       {3, {2, 3, 1}}, {4, {3, 1, 2}}, {5, {2, 1, 3}},
                                                       {1, {3, 1, 2}}, {9, {2, 1, 3}}};
    for (const auto& [sortIndex, ids] : orders) {
        SaveData::Cards().UpdateMonsterCardSort(sortIndex);
        EXPECT_EQ(Ids(Owned()), ids) << sortIndex;
    }
}

TEST_F(CardStore, ARemovedCardLeavesTheTeamsAndTheShop) {
    OwnCards(2);
    const CardPtr removed = Card(2);
    GameData::SaveUserTeamInfo({Card(1), removed}, 0);
    GameData::SaveUserTeamInfo({nullptr, nullptr, removed}, 2);
    const auto offer = std::make_shared<UserShopInfo>(5, 1, "Card", "N", 100, nullptr);
    offer->MarkSold(2);
    SaveData::Shop().AddOne(offer);

    Consume({2});
    EXPECT_FALSE(GameData::GetCardIsTeam(*removed));
    SignInAgain();
    EXPECT_THAT(GameData::GetCurrentTeamIndexInfos(), ElementsAre(1, 0, 0, 0, 0, 0));
    // The offer forgets the card but stays sold, so losing the card does not put it up for sale
    // again.
    EXPECT_EQ(SaveData::Shop().GetShopItemInfoFromID(5)->monsterCardID, 0);
    EXPECT_TRUE(SaveData::Shop().GetShopItemInfoFromID(5)->buyIs);

    // Once the stored team no longer names it, its identifier names another card, which a late removal must
    // leave alone.
    GameData::SaveUserData(false);
    Settle();
    GameData::SaveUserTeamInfo({Buy()}, 1);
    SaveData::Cards().RemoveOne(removed, false);
    EXPECT_TRUE(GameData::GetCardIsTeam(*Card(2)));
}

// Each case leaves a stored team or offer that names card 2 after the card itself is gone. If a
// purchase then took identifier 2, the next sign-in would find the new card in that team or offer
// without the player having put it there.
TEST_F(CardStore, NoNewCardTakesAnIdentifierThatAStoredTeamOrOfferMayStillName) {
    constexpr int kGone = 2;
    const auto sellOfferFor = [](int cardId) {
        const auto offer = std::make_shared<UserShopInfo>(5, 1, "Card", "N", 100, nullptr);
        offer->MarkSold(cardId);
        SaveData::Shop().AddOne(offer);
        GameData::SaveUserShopData(false);
    };
    const auto teamStaysClearOfTheNewCard = [](int made) {
        EXPECT_THAT(SaveData::Profile().userMonsterCardTeamInfos, testing::Not(testing::Contains(made)));
    };
    const auto offerStaysClearOfTheNewCard = [](int made) {
        EXPECT_NE(SaveData::Shop().GetShopItemInfoFromID(5)->monsterCardID, made);
    };
    struct Case {
        const char* name;
        // Writes of this key fail, so the server keeps the text that still names card 2.
        std::string brokenKey;
        /// Before the card leaves; the writes of the key fail from the second step on.
        std::function<void()> before, meanwhile;
        std::function<void(int made)> check;
        /// An offer still names the old card in memory, so only a new offer frees its identifier.
        bool stillNamed = false;
    };
    const Case cases[] = {
        {"team", save_key::kProfile,
         [] {
             GameData::SaveUserTeamInfo({Card(1), Card(kGone)}, 0);
         },
         [] { GameData::SaveUserData(false); }, teamStaysClearOfTheNewCard},
        {"team changed before", save_key::kProfile,
         [] {
             GameData::SaveUserTeamInfo({Card(1), Card(kGone)}, 0);
         },
         [] { GameData::SaveUserTeamInfo({Card(1)}, 0); }, teamStaysClearOfTheNewCard},
        {"sold offer", save_key::kShop, [&] { sellOfferFor(kGone); }, [] {}, offerStaysClearOfTheNewCard,
         true},
        {"team after a sign-in", save_key::kProfile,
         [this] {
             GameData::SaveUserTeamInfo({Card(1), Card(kGone)}, 0);
             Settle();
             // Its removal has reached the page, but the game ended before the team's.
             Consume({kGone});
             Settle();
             SignInAgain();
         },
         [] {}, teamStaysClearOfTheNewCard},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Mending and settling come first, because a write left over from the previous case could
        // otherwise land on top of the texts stored here.
        server.Mend();
        Settle();
        server.Store("me", "UserData", R"({"NickName":"小明","deviceID":"me"})");
        server.Store("me", "UserShopData", R"({"InfosList":[]})");
        server.Store("me", "UserMonsterData0", R"({"InfosList":[]})");
        SignInAgain();
        OwnCards(3);
        test.before();
        Settle();
        server.Break(Fault::Error, {.key = test.brokenKey});
        test.meanwhile();
        // The sign-in case has removed the card already in its first step.
        if (Card(kGone)) Consume({kGone});
        Settle();
        const int made = Buy()->ID;
        // Cards 1 and 3 are owned and 2 is held back, although no card in memory has it any more.
        EXPECT_NE(made, kGone);
        Settle();
        // The game ends before any repeat.
        SignInAgain();
        ASSERT_TRUE(Card(made));
        test.check(made);

        // A save without the old card frees its identifier.
        Recover();
        GameData::SaveUserData(false);
        GameData::SaveUserShopData(false);
        Settle();
        // Both sides are true for the team cases, where 2 is free again, and false for the sold
        // offer, which keeps 2 taken.
        EXPECT_EQ(Buy()->ID == kGone, !test.stillNamed);
    }
}

TEST_F(CardStore, RepeatsOfSavesThatFailWhileTheServerIsAwayKeepNoMore) {
    OwnCards(3);
    GameData::SaveUserTeamInfo({Card(1), Card(2)}, 0);
    Settle();
    UserData& profile = SaveData::Instance().GetUserData();
    server.Break(Fault::Error);
    // The stored team and the stored page still name the card.
    Consume({2});
    GameData::SaveUserData(false);
    GameData::SaveUserMonsterCardData(false);
    Settle();
    // Taken after the first failures, as the level that the repeats must hold. Keeping one more
    // set of names or one more waiting save per attempt would show up 200 times over.
    const std::size_t names = profile.NamedCardSets(), waits = SaveQueue::Waiting();
    for (int repeat = 0; repeat < 200; ++repeat) {
        SaveQueue::RepeatFailed();
        Settle();
    }
    EXPECT_EQ(profile.NamedCardSets(), names);
    EXPECT_EQ(SaveQueue::Waiting(), waits);
    // The stored team and page may still name 2, so the lowest identifier to give out is 4. After
    // Recover it is 2.
    EXPECT_EQ(SaveData::Cards().GetNewIndex(), 4);

    Recover();
    EXPECT_EQ(SaveData::Cards().GetNewIndex(), 2);
    EXPECT_EQ(profile.NamedCardSets(), 1u);
}

/// Whether the removal goes out between the local copy's save and its read.
class ASpentCard : public Player, public testing::WithParamInterface<bool> {};

TEST_P(ASpentCard, NeverComesBackThroughTheLocalCopy) {
    // Page 0 is full and card 31 sits alone on page 1, so the card made below belongs to page 1
    // while the spent one leaves page 0.
    OwnCards(31);
    server.Break(Fault::Error, {"OperateMonsterData"});
    const CardPtr made = NewCard();
    ASSERT_TRUE(SaveData::Cards().AddOne(made, false));
    const CardPtr spent = Card(1);
    SaveData::Cards().Consume(spent);
    // The removal from page 0 waits for the card that page 1 never gets.
    SaveData::Cards().OperateMonsterData({{CardOperation::Add, made}, {CardOperation::Remove, spent}});
    Settle();
    SaveData::Cards().SaveLocalInfos();
    // Either the removal is still queued when the local copy is read, or it has been confirmed
    // since the copy was saved. The read must leave the card out both ways.
    if (GetParam()) Recover();
    ASSERT_TRUE(SaveData::Cards().ReadLocalInfos());
    EXPECT_FALSE(Card(1));
    // 31 owned, one made and one spent.
    EXPECT_EQ(SaveData::Cards().Count(), 31);

    Recover();
    GameData::SaveUserMonsterCardData(false);
    Settle();
    SignInAgain();
    EXPECT_FALSE(Card(1));
    EXPECT_EQ(SaveData::Cards().Count(), 31);
}

INSTANTIATE_TEST_SUITE_P(CardStore, ASpentCard, testing::Bool(),
                         [](const auto& info) { return info.param ? "RemovedMeanwhile" : "StillLeaving"; });

TEST_F(CardStore, AFullSaveWritesPagesOfThirty) {
    OwnCards(65);
    EXPECT_EQ(StoredPage(0), Range(1, 30));
    EXPECT_EQ(StoredPage(2), Range(61, 65));
    // The sixtieth card is the last one of page 1; the next opens page 2.
    EXPECT_EQ(Card(60)->GROUP, "1");
    EXPECT_EQ(json::FromJson<UserInfo>(Stored("UserData")).cardPageInfos, "0_1_2");
}

TEST_F(CardStore, OperationsGoOutByPageInOrderOfFirstAppearance) {
    OwnCards(35);
    // Cards 31 and 33 lie on page 1 and card 2 on page 0. Grouping them gives two calls instead of
    // three, and page 1 goes first because 31 comes first in the list.
    Consume({31, 2, 33});
    Settle();
    const auto calls = server.Calls({"OperateMonsterData"});
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_EQ(calls[0].key, "UserMonsterData1");
    EXPECT_THAT(StoredPage(1), ElementsAre(32, 34, 35));
    EXPECT_THAT(StoredPage(0), SizeIs(29));
}

TEST_F(CardStore, TheThirtiethCardOpensTheNextPage) {
    OwnCards(28);
    Buy();
    Settle();
    // Stored answers "(none)" for a key that the server does not hold, and 29 cards have not yet
    // called for page 1.
    EXPECT_EQ(Stored("UserMonsterData1"), "(none)");
    EXPECT_EQ(Buy()->GROUP, "0");
    Settle();
    EXPECT_THAT(StoredPage(1), IsEmpty());
    EXPECT_EQ(Buy()->GROUP, "1");
    Settle();
    EXPECT_THAT(StoredPage(1), ElementsAre(31));
    EXPECT_THAT(StoredPage(2), IsEmpty());
}

TEST_F(CardStore, AddingAfterRemovalsKeepsTheCardsOfTheNextPage) {
    OwnCards(32);
    Consume({1, 2, 3});
    SignInAgain();
    // 32 - 3 = 29 cards are left, so this purchase is the thirtieth by count, which normally opens
    // page 1. That page already holds 31 and 32, and writing it empty would lose them.
    EXPECT_EQ(Buy()->GROUP, "0");
    SignInAgain();
    EXPECT_THAT(Owned(), SizeIs(30));
    EXPECT_THAT(StoredPage(1), ElementsAre(31, 32));
}

TEST_F(CardStore, ConsumedCardsDoNotComeBackFromPagesThatASaveNoLongerFills) {
    OwnCards(61);
    Consume({1, 2});
    // The 59 cards left now fit on two pages: 3 to 32 on page 0 and 33 to 61 on page 1. Page 2 has
    // to be emptied, or its old copy of card 61 would bring the card back after the removal below.
    GameData::SaveUserMonsterCardData(false);
    Consume({61});
    SignInAgain();
    EXPECT_THAT(Ids(Owned()), UnorderedElementsAreArray(Range(3, 60)));

    // Only the last removal asks for a save, so a single save of an empty store has to clear what
    // the pages held.
    for (const int id : Range(3, 60)) SaveData::Cards().RemoveOne(Card(id), id == 60);
    SignInAgain();
    EXPECT_THAT(Owned(), IsEmpty());
}

TEST_F(CardStore, APageCountsAsEmptiedOnlyOnceThatIsConfirmed) {
    OwnCards(31);
    server.Break(Fault::Refuse, Writes("UserMonsterData1"));
    // The 30 cards left fill page 0, so the save has to empty page 1, which the server refuses
    // until Recover.
    SaveData::Cards().RemoveOne(Card(31), true);
    Settle();
    ASSERT_THAT(StoredPage(1), ElementsAre(31));
    Recover();
    EXPECT_THAT(StoredPage(1), IsEmpty());

    // Page 1 is now known to be empty, so a further save has no reason to write it.
    server.ForgetCalls();
    GameData::SaveUserMonsterCardData(false);
    Settle();
    EXPECT_THAT(server.Calls(Writes("UserMonsterData1")), IsEmpty());
}

TEST_F(CardStore, ASaveThatFailsBetweenTwoPagesIsMadeAgain) {
    for (const Fault fault : {Fault::Refuse, Fault::Error, Fault::DropBefore, Fault::DropAfter}) {
        OwnCards(40);
        // Reversing sends cards 1 to 10 from page 0 to page 1 in the first round. With page 0
        // rewritten as 40 to 11 and page 1 still holding 31 to 40, those ten would be on neither
        // page if nothing else kept them.
        std::ranges::reverse(Owned());
        server.Break(fault, Writes("UserMonsterData1"));
        GameData::SaveUserMonsterCardData(false);
        Settle();
        Recover();
        SignInAgain();
        EXPECT_THAT(Ids(Owned()), UnorderedElementsAreArray(Range(1, 40))) << static_cast<int>(fault);
    }
}

TEST_F(CardStore, SavesThatAreCutShortAndNeverRepeatedLoseNoCard) {
    OwnCards(70);
    for (const char* first : {"0", "1", "2", "3"}) {
        for (const char* second : {"0", "1", "2", "3"}) {
            for (const std::string page : {first, second}) {
                // Turning the list by 25 makes most cards change their page: the first time only
                // 26 to 30 stay on page 0 and 56 to 60 on page 1. Seventy cards need pages 0 to 2,
                // and page 3 takes part as the place of a copy, which is why it is among the pages
                // that fail.
                std::ranges::rotate(Owned(), Owned().begin() + 25);
                server.Break(Fault::Error, Writes("UserMonsterData" + page), 1);
                GameData::SaveUserMonsterCardData(false);
                Settle();
            }
            // Drops the waiting repeats, as if the game had ended. The sign-in has to put the
            // cards together from whatever the two cut saves left behind.
            SaveQueue::Forget();
            SignInAgain();
            ASSERT_THAT(Ids(Owned()), UnorderedElementsAreArray(Range(1, 70))) << first << second;
            Settle();
            ASSERT_THAT(StoredPage(3), IsEmpty());
        }
    }
}

/// Whether the failed write of the page after the thirtieth card has been repeated when the cards move.
class AMissingPage : public Player, public testing::WithParamInterface<bool> {};

// A sign-in reads pages from 0 up and stops at the first key that is absent. If page 1 was never
// created, cards copied to a later page would stay out of sight.
TEST_P(AMissingPage, NeverHidesTheCardsOfASaveThatIsCutShort) {
    OwnCards(29);
    server.Break(Fault::Error, Writes("UserMonsterData1"), 1);
    Buy();
    Settle();
    if (GetParam()) {
        Recover();
        ASSERT_NE(Stored("UserMonsterData1"), "(none)");
        EXPECT_THAT(StoredPage(1), IsEmpty());
    }

    // Past the thirtieth, so that the copy of the cards that change their page goes beyond page 1.
    for (int card = 0; card < 5; ++card) SaveData::Cards().AddOne(NewCard(), false);
    // Page 0 now gets cards 11 to 35 and 1 to 5, and cards 6 to 10 move to page 1, whose write
    // fails.
    std::ranges::rotate(Owned(), Owned().begin() + 10);
    server.Break(Fault::Error, Writes("UserMonsterData1"), 1);
    GameData::SaveUserMonsterCardData(false);
    Settle();
    SaveQueue::Forget();
    SignInAgain();
    // The five cards added in memory may be lost with the cut save, but the thirty before them may
    // not.
    EXPECT_THAT(Ids(Owned()), testing::IsSupersetOf(Range(1, 30)));
    ASSERT_NE(Stored("UserMonsterData1"), "(none)") << "the sign-in opens the page that it found missing";
}

INSTANTIATE_TEST_SUITE_P(CardStore, AMissingPage, testing::Bool(),
                         [](const auto& info) { return info.param ? "Repeated" : "NotYetRepeated"; });

TEST_F(CardStore, AFailedOperationIsMadeUpForByAFullSave) {
    OwnCards(29);
    // Closes both ways to page 1, the operations and the full writes, until Recover.
    server.Break(Fault::Error, {"OperateMonsterData"});
    server.Break(Fault::Error, Writes("UserMonsterData1"));
    Buy();
    Buy();
    Settle();
    Recover();
    SignInAgain();
    EXPECT_THAT(Owned(), SizeIs(31));
}

TEST_F(CardStore, SavesArriveInOrderWithTheCardsAsTheyWere) {
    OwnCards(2);
    server.Break(Fault::Hold, Writes("UserMonsterData0"), 1);
    GameData::SaveUserMonsterCardData(false);
    server.WaitUntilHeld();
    GameData::SaveUserMonsterCardData(false);
    // Made after the second save was asked for but before it is sent. A save that read the cards
    // only when its turn came would store the lock.
    Card(1)->LOCK = 1;
    // Its removal must arrive after both saves, since each of them still contains card 2.
    Consume({2});
    Recover();
    SignInAgain();
    ASSERT_THAT(Ids(Owned()), ElementsAre(1));
    EXPECT_EQ(Card(1)->LOCK, 0);
}

TEST_F(CardStore, OfTwoStoredCopiesTheFirstWinsAndTheOtherGoesForGood) {
    // The entry with identifier 0 is dropped at the load.
    server.Store("me", "UserMonsterData0", R"({"InfosList":[{"ID":12,"MID":1,"LV":9},{"ID":0,"MID":1}]})");
    server.Store("me", "UserMonsterData1", R"({"InfosList":[{"ID":12,"MID":1,"LV":2}]})");
    SignInAgain();
    ASSERT_THAT(Ids(Owned()), ElementsAre(12));
    EXPECT_EQ(Card(12)->LV, 9);
    // Page 1 held a second copy of this card. If removing it cleared page 0 alone, the next
    // sign-in would find the copy of level 2.
    Consume({12});
    SignInAgain();
    EXPECT_THAT(Owned(), IsEmpty());
}

TEST_F(CardStore, TheLoadFitsTheCapacityAndTrustsThePageACardCameFrom) {
    OwnCards(71);
    // Takes away the stored capacity, so the load has to make room by itself for the 71 cards and
    // the one stored below.
    server.Store("me", "UserData", "{}");
    server.Store("me", "UserMonsterData3", R"({"InfosList":[{"ID":99,"MID":1,"GROUP":"nonsense"}]})");
    SignInAgain();
    EXPECT_EQ(SaveData::Profile().GetUserCardCount(), 90);
    EXPECT_EQ(Card(99)->GROUP, "3");
}

TEST_F(CardStore, ACardOfAnUnknownKindIsHiddenAndStoredAgainAsItWasOnItsNewPage) {
    const auto unknownOn = [](int page) {
        // Holds a field that the card type need not know, keys in no sorted order, a long fraction
        // and a null. Reading it into known fields and writing those out again would change the
        // text, while only GROUP may differ.
        return R"({"MID":9999,"ID":1,"GROUP":")" + std::to_string(page) +
               R"(","LV":7,"aura":{"z":[0.123456789012,"天"],"a":null}})";
    };
    server.Store("me", "UserMonsterData0", R"({"InfosList":[]})");
    server.Store("me", "UserMonsterData1", R"({"InfosList":[)" + unknownOn(1) + "]}");
    SignInAgain();
    EXPECT_THAT(Owned(), IsEmpty());
    SaveData::Cards().AddOne(NewCard(), true);
    Settle();
    // The hidden card still occupies identifier 1, so the new one gets 2. Hidden cards follow the
    // visible ones on the page.
    EXPECT_THAT(StoredPage(0), ElementsAre(2, 1));
    EXPECT_THAT(Stored("UserMonsterData0"), HasSubstr(unknownOn(0)));
    EXPECT_THAT(StoredPage(1), IsEmpty());
}

TEST_F(CardStore, RandomChangesUnderRandomFaultsLoseAndReviveNothing) {
    constexpr int kSeed = 5;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    RandomStream dice(kSeed);
    // Two short of a full second page, so purchases and removals soon cross a page border. The
    // capacity becomes 78, because Buy expects to find room.
    OwnCards(58);
    for (int round = 0; round < 12; ++round) {
        for (int step = 0; step < 10; ++step) {
            const int owned = SaveData::Cards().Count();
            // The upper bound is excluded, as the index into Owned below requires. The draw is
            // therefore 0 to 6, and both removing and buying get two of the seven values.
            switch (dice.Range(0, 7)) {
                case 0: GameData::SaveUserMonsterCardData(false); break;
                case 1: SaveData::Cards().UpdateMonsterCardSort(dice.Range(0, 4)); break;
                case 2: server.Break(static_cast<Fault>(dice.Range(0, 4)), {}, 1); break;
                case 3:
                case 4: Consume({Owned()[dice.Range(0, owned)]->ID}); break;
                default: Buy();
            }
        }
        Settle();
        Recover();
        // Memory holds what the player did, whatever the faults were, so it is the measure for
        // what the sign-in reads back.
        const std::vector<int> expected = Ids(Owned());
        SignInAgain();
        ASSERT_THAT(Ids(Owned()), UnorderedElementsAreArray(expected)) << "round " << round;
    }
}

}  // namespace
}  // namespace quorix
