/*
 * Plays the egg screens through a scripted game: eggs go into an account, the player signs in and
 * presses slots and buttons, and the screen is compared with what the server has stored. An opened
 * egg passes the checks for room and ripeness, then the reveal of new kinds, and ends in the list
 * of opened cards. The account has to be filled before the sign-in, because that is when it
 * reaches the server. GiftRoll runs without a game and only counts the results of the gift's draw.
 */
#include "data/design/static_data_root.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "framework/events/delegate_mgr.h"
#include "framework/panels/ui_panel_mgr.h"
#include "hall/eggs/big_gift_bag_panel.h"
#include "hall/eggs/my_egg.h"
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

using testing::SizeIs;
using Eggs = HallFixture;
using Reveal = HallFixture;
using Gift = HallFixture;

// A tap and the open-all button show this same text under different titles, so the tests compare
// the whole dialog and not just this line.
constexpr char kBoxCannotGrow[] = "卡牌卡槽数量已达上限，无法解锁额外道具!";

const std::string& NameOf(int monsterKind) {
    return Kind(monsterKind).name;
}

// An N egg needs a count of 5, so the first two are ripe and the third, with 4, is one short. The
// kinds 11, 12 and 13 differ so that the card received tells which egg was really opened.
TEST_F(Eggs, ATapOpensOnlyARipeEggAndOnlyTheOneThatTheSlotShowsNow) {
    me.AddEgg(kEggN, 5, 11);
    me.AddEgg(kEggN, 5, 12);
    me.AddEgg(kEggN, 4, 13)->atkRan = 3;
    game.SignIn(me);
    // Several refreshes without a step between them rebuild the slots on top of each other. A tap
    // handler left over from an earlier build would open the wrong egg, or one egg twice.
    for (int rebuild = 0; rebuild < 3; ++rebuild) DelegateMgr::Instance().refreshEggsInfo();
    game.Step();

    EXPECT_FLOAT_EQ(EggSlots()[2]->Find("typeList/Shell/N")->GetComponent<Image>()->GetColor().r, 1);
    game.Press(EggSlots()[2]);
    EXPECT_TRUE(game.Sees("现在还不能开哦，再去打几局吧!"));
    game.Answer("关闭");

    // The later slot goes first, so the index of the other stays right: kind 12 is at 12 - 11 = 1,
    // and once it has gone kind 11 is still at 0.
    for (const int kind : {12, 11}) {
        game.Press(EggSlots()[static_cast<size_t>(kind - 11)]);
        EXPECT_TRUE(game.Sees(NameOf(kind)));
        EXPECT_EQ(WatchReveal(), 1);
        EXPECT_THAT(game.FindAll("OpenEggMonster"), SizeIs(1));
        game.Press("OpenEggPanel/Close");
    }
    EXPECT_THAT(game.Stored().cards, SizeIs(2));
    ASSERT_THAT(game.Stored().eggs, SizeIs(1));
    EXPECT_EQ(game.Stored().eggs.front()->cardId, 13);
    // Three slots have become one: it holds a single MyEgg and the other two are back in the pool.
    // More in the slot would mean that a rebuild had left its predecessor there.
    EXPECT_THAT(EggSlots().front()->GetComponentsInChildren<MyEgg>(true), SizeIs(1));
    EXPECT_THAT(game.Find("PoolGo")->Children(),
                testing::Contains(testing::Property(&GameObject::Name, "MyEgg")).Times(2));
}

TEST_F(Eggs, AnEggOrACardThatTheGameDoesNotKnowIsNeitherShownNorUsedAndIsStoredAgainAsItWas) {
    // The field "shiny" and the kind 9999 are foreign to the game. The text is compared as a whole
    // later, so the order of the fields and their spelling have to survive as well.
    const std::string unknownEgg =
        R"({"ID":1,"Count":3,"newIs":"1","cardId":9999,"atkRan":2,"bloRan":0,"defRan":0,"shiny":1})";
    const std::string unknownCard =
        R"({"MID":9999,"ID":4,"GROUP":"0","LV":3,"aura":{"z":[1.5,"天"],"a":{}}})";
    me.AddEgg(kEggN, kRipe);
    // The account is written first and two of its records are then replaced. SignIn is called
    // without an account below, since passing one would overwrite them again.
    me.WriteTo(game.server, game.device.identifier);
    game.Store("UserEggData", R"({"InfosList":[)" + unknownEgg + "," + json::ToJson(*me.eggs[0]) + "]}");
    game.Store("UserMonsterData0", R"({"InfosList":[)" + unknownCard + "]}");
    game.SignIn();
    game.ReadGuide();
    EXPECT_THAT(EggSlots(), SizeIs(1));
    EXPECT_EQ(SaveData::Cards().Count(), 0);

    game.Press("MainScenePanel/OpenAll");
    EXPECT_EQ(WatchReveal(), 1);
    game.Press("OpenEggPanel/Close");
    game.Restart();
    EXPECT_THAT(EggSlots(), SizeIs(0));
    game.Press("MainScenePanel/OpenAll");
    EXPECT_TRUE(game.Sees("没有怪物蛋可以打开!"));
    // Opening the known egg rewrote this record, so the foreign egg has been through a save and is
    // not merely untouched.
    EXPECT_EQ(game.Stored("UserEggData"), R"({"InfosList":[)" + unknownEgg + "]}");
    EXPECT_THAT(game.Stored("UserMonsterData0").value(), testing::HasSubstr(unknownCard));
    // One is the unknown card and one came out of the egg; the save counts both although the game
    // showed no card at first.
    EXPECT_THAT(game.Stored().cards, SizeIs(2));
}

// The two hints exclude each other: with 4 eggs neither is shown, from 5 to 9 only HalfFull, and
// at 10 only Full.
TEST_F(Eggs, TheHintWarnsFromFiveEggsAndAgainAtTen) {
    game.SignIn(me);
    const EggBaseInfo* kind = StaticDataRoot::Instance().GetEggBaseData().GetInfoById(kEggN);
    for (int eggs = 1; eggs <= 10; ++eggs) {
        SaveData::Eggs().AddOne(std::make_shared<UserEggInfo>(*kind), false);
        EXPECT_EQ(game.IsShown("Nests/HalfFull"), eggs >= 5 && eggs < 10) << eggs;
        EXPECT_EQ(game.IsShown("Nests/Full"), eggs == 10) << eggs;
    }
}

TEST_F(Eggs, OpenAllNeedsNoVideoWhenAllAreRipeAndThenFindsNoEgg) {
    me.AddEgg(kEggN, kRipe);
    me.AddEgg(kEggSR, kRipe);
    game.SignIn(me);

    game.Press("MainScenePanel/OpenAll");
    EXPECT_EQ(WatchReveal(), 1) << "the second card is of the same kind as the first";
    EXPECT_THAT(game.FindAll("OpenEggMonster"), SizeIs(2));
    EXPECT_THAT(game.FindAll("OpenEggMonster/IconNew"), SizeIs(1));
    game.Press("OpenEggPanel/Close");

    game.Press("MainScenePanel/OpenAll");
    EXPECT_TRUE(game.Sees("没有怪物蛋可以打开!"));
}

// An R egg needs 10, so 9 leaves it one short. Declining keeps both eggs, even the ripe one;
// accepting opens both, even the unripe one.
TEST_F(Eggs, OneUnripeEggMakesOpenAllAskForAVideo) {
    me.AddEgg(kEggN, kRipe);
    me.AddEgg(kEggR, 9);
    game.SignIn(me);

    game.Press("MainScenePanel/OpenAll");
    game.Answer("不要");
    EXPECT_THAT(EggSlots(), SizeIs(2));
    game.Press("MainScenePanel/OpenAll");
    game.Answer("请给我开");
    EXPECT_THAT(EggSlots(), SizeIs(0));
    EXPECT_THAT(game.Stored().cards, SizeIs(2));
}

// 48 cards and 5 eggs make 53, more than the 50 slots. The question of room comes up although the
// eggs have a count of 0, and after it all five open without a further question; the box grows by
// 20 to 70.
TEST_F(Eggs, MoreSlotsOpenTheWholeGroupThatFoundNoRoom) {
    OwnCards(48);
    for (int egg = 0; egg < 5; ++egg) me.AddEgg(kEggN, 0);
    game.SignIn(me);

    game.Press("MainScenePanel/OpenAll");
    EXPECT_TRUE(game.Sees("卡牌卡槽数量已达上限，是否解锁额外道具栏？"));
    game.Answer("加加加");
    EXPECT_EQ(game.TextOf("MainScenePanel/Box"), "53/70");
    EXPECT_THAT(game.Stored().eggs, SizeIs(0));
}

// The declined egg 60 must not stay queued: if it did, the slots gained for egg 61 would open it
// too and the box would show 52/70.
TEST_F(Eggs, MoreSlotsOpenOnlyTheTappedEgg) {
    OwnCards(50);
    me.AddEgg(kEggN, kRipe, 60);
    me.AddEgg(kEggN, kRipe, 61);
    game.SignIn(me);

    game.Press(EggSlots()[0]);
    game.Answer("不要");
    game.Press(EggSlots()[1]);
    game.Answer("加加加");
    EXPECT_TRUE(game.Sees(NameOf(61)));
    EXPECT_EQ(game.TextOf("MainScenePanel/Box"), "51/70");
}

// At 999 slots no extension is offered, so the only button closes the dialog and the egg stays
// stored.
TEST_F(Eggs, AFullBoxThatCannotGrowKeepsTheEggs) {
    OwnCards(999, 999);
    me.AddEgg(kEggN, kRipe);
    game.SignIn(me);

    game.Press(EggSlots()[0]);
    EXPECT_THAT(game.Texts("DialogPanel"), testing::ElementsAre("警告", kBoxCannotGrow, "关闭"));
    game.Answer("关闭");
    game.Press("MainScenePanel/OpenAll");
    EXPECT_THAT(game.Texts("DialogPanel"), testing::ElementsAre("温馨提示", kBoxCannotGrow, "关闭"));
    EXPECT_THAT(game.Stored().eggs, SizeIs(1));
}

// Kinds 1 to 6 are owned already and are mixed in between the new ones. The reveal has to skip
// them without losing the order of the other four, while the list at the end still shows all ten.
TEST_F(Reveal, ShowsEachNewKindInTurnAndThenTheWholeList) {
    OwnCards(6);
    for (const int kind : {1, 30, 2, 60, 3, 100, 4, 130, 5, 6}) me.AddEgg(kEggN, kRipe, kind);
    game.SignIn(me);

    game.Press("MainScenePanel/OpenAll");
    for (const int kind : {30, 60, 100, 130}) {
        EXPECT_TRUE(game.Sees(NameOf(kind)));
        game.Run(0.25f);
        game.Snapshot("reveal_burst");
        game.Run(1.25f);
        game.Snapshot("reveal_" + std::to_string(kind));
        // Exactly one burst may exist per card; a second would be left over from the card before.
        EXPECT_THAT(game.FindAll("NewCardItem/boom"), SizeIs(1));
        game.Press("NewCardFeaturePanel/Next");
    }
    game.Snapshot("ten_eggs_opened");
    EXPECT_FALSE(game.IsShown("NewCardFeaturePanel"));
    EXPECT_THAT(game.FindAll("OpenEggMonster"), SizeIs(10));
    EXPECT_THAT(game.FindAll("OpenEggMonster/IconNew"), SizeIs(4));
}

TEST_F(Reveal, AHeldCardShowsItsDetailsInFrontAndTheRevealGoesOnAfterwards) {
    for (const int kind : {30, 60}) me.AddEgg(kEggN, kRipe, kind);
    game.SignIn(me);
    // Brackets the time a card must be held: 0.1 seconds less opens nothing, 0.1 seconds more
    // opens the details. That is 1 second in the reveal and half a second in the list.
    const auto expectHoldOpensDetails = [this](const char* card, float seconds) {
        game.Run(1);
        game.Hold(card, seconds - 0.1f);
        EXPECT_FALSE(game.IsShown("CardDetailsPanel")) << card;
        game.Hold(card, seconds + 0.1f);
        EXPECT_EQ(game.TextOf("CardDetailsPanel/Summary/Name"), NameOf(30)) << card;
        game.Press("CardDetailsPanel/Back");
    };

    game.Press("MainScenePanel/OpenAll");
    expectHoldOpensDetails("NewCardItem/Face", 1);
    // Both cards are still to come, so holding and going back has not moved the reveal on.
    EXPECT_EQ(WatchReveal(), 2);
    expectHoldOpensDetails("OpenEggMonster/Face", 0.5f);
    EXPECT_TRUE(game.CanPress("OpenEggPanel/Close"));
}

// Closing all panels in the middle of a reveal has to drop kinds 30 and 60. Otherwise the next
// grant would reveal three cards and list them beside kind 100.
TEST_F(Reveal, AGrantThatWasClosedWithAllPanelsLeavesNothingForTheNext) {
    for (const int kind : {30, 60}) me.AddEgg(kEggN, kRipe, kind);
    game.SignIn(me);
    game.Press("MainScenePanel/OpenAll");
    UIPanelMgr::Instance().CloseAll();

    const EggPtr egg = me.AddEgg(kEggN, kRipe, 100);
    SaveData::Eggs().AddOne(egg, false);
    GameData::AddOpenEggInfo(egg);
    game.Step();
    EXPECT_EQ(WatchReveal(), 1);
    EXPECT_THAT(game.Texts("OpenEggPanel/MonsterGrid"), testing::ElementsAre(NameOf(100)));
}

// The gift adds 7 eggs to the 3 in the nests, which makes 10. With 46 of 50 slots used only 4 eggs
// open, so 6 remain after the restart, and the gift does not come back.
TEST_F(Gift, FillsTheNestsOnceAndOpensWhatTheBoxHasRoomFor) {
    me.giftShown = false;
    OwnCards(46);
    for (int egg = 0; egg < 3; ++egg) me.AddEgg(kEggSSR, 0);
    game.SignIn(me);
    game.Run(1);

    EXPECT_THAT(game.FindAll("BigGiftBagPanel/Egg"), SizeIs(7));
    EXPECT_THAT(game.Stored().eggs, SizeIs(10));
    game.Press("BigGiftBagPanel/Get");
    EXPECT_THAT(game.Stored().cards, SizeIs(50));

    game.Restart();
    EXPECT_FALSE(game.IsShown("BigGiftBagPanel"));
    EXPECT_THAT(EggSlots(), SizeIs(6));
}

TEST(GiftRoll, EachKindHasItsShareOfAThousand) {
    std::map<int, int> rolled;
    for (int roll = 0; roll < 1000; ++roll) {
        // Replaces chance by a sweep: over a range of 1000 numbers each one comes up once, so the
        // counts are exact shares and need no tolerance.
        Random::Force([roll](int from, int to) { return from + roll % (to - from); });
        ++rolled[BigGiftBagPanel::GetEggID()];
    }
    // The forced source outlives the test, so it is cleared for whatever draws next.
    Random::Force({});
    EXPECT_EQ(rolled, (std::map<int, int>{{1, 750}, {2, 175}, {3, 70}, {4, 5}}));
}

}  // namespace
}  // namespace quorix
