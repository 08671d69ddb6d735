/*
 * Tests the Battle and Auto buttons of the menu against the room left in the box. A battle wants
 * six free slots; with fewer, the player is offered more or, if the box cannot grow, is stopped.
 * The tests stand on both sides of that limit.
 */
#include "battle/flow/battle_system.h"
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

using Menu = HallFixture;

constexpr char kSlotOffer[] = "卡槽数量即将达到上限，是否要解锁额外道具栏？";

// 44 + 6 = 50 just fits. The egg is taken from the loaded save and not from the account, since its
// flag is checked on that object afterwards.
TEST_F(Menu, ABattleStartsAtOnceWithRoomForSixCardsAndForgetsTheWaitingEggs) {
    OwnCards(44);
    me.AddEgg(kEggN, kRipe);
    game.SignIn(me);
    const EggPtr egg = SaveData::Eggs().GetInfos().InfosList.front();
    GameData::QueueEggsForCardSlots({egg});

    game.Press("MenuPanel/Battle");
    EXPECT_TRUE(game.IsShown("BattlePanel"));
    EXPECT_FALSE(BattleSystem::Instance().IsAutoBattle);
    EXPECT_TRUE(GameData::OpenEggFailEggInfos.empty());
    EXPECT_FALSE(egg->AddIsOpenFail);
}

// 45 + 6 = 51 is one too many for 50 slots.
TEST_F(Menu, AcceptingMoreSlotsStartsNoBattle) {
    OwnCards(45);
    game.SignIn(me);

    game.Press("MenuPanel/Battle");
    EXPECT_TRUE(game.Sees(kSlotOffer));
    game.Answer("要");
    EXPECT_FALSE(game.IsShown("BattlePanel"));
    EXPECT_EQ(game.TextOf("MainScenePanel/Box"), "45/70");
    EXPECT_EQ(game.Stored().profile.userCardCount, 70);
}

TEST_F(Menu, DecliningMoreSlotsStartsTheBattleAnyway) {
    OwnCards(45);
    game.SignIn(me);

    game.Press("MenuPanel/Battle");
    game.Answer("不要");
    EXPECT_TRUE(game.IsShown("BattlePanel"));
}

// The two questions come one after the other, and the slot offer has to be answered first.
TEST_F(Menu, TheAutomaticHourFollowsADeclinedSlotOfferAndItsOwnVideo) {
    OwnCards(45);
    game.SignIn(me);

    game.Press("MenuPanel/Auto");
    EXPECT_TRUE(game.Sees(kSlotOffer));
    game.Answer("不要");
    EXPECT_TRUE(game.Sees("要看广告开始挂机吗？"));
    game.Answer("请给我挂");
    ASSERT_TRUE(game.IsShown("BattlePanel"));
    EXPECT_TRUE(BattleSystem::Instance().IsAutoBattle);
}

// 994 + 6 = 1000 exceeds the limit of 999, so neither an offer nor a battle follows.
TEST_F(Menu, ANearlyFullBoxThatCannotGrowStopsBothBattleButtons) {
    OwnCards(994, 999);
    game.SignIn(me);

    for (const char* button : {"MenuPanel/Battle", "MenuPanel/Auto"}) {
        game.Press(button);
        EXPECT_FALSE(game.IsShown("DialogPanel")) << button;
        EXPECT_FALSE(game.IsShown("BattlePanel")) << button;
    }
}

}  // namespace
}  // namespace quorix
