#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "engine/platform/application.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

using testing::ElementsAre;

class Watchers : public testing::Test {
protected:
    Watchers() {
        account.gold = 1000;
        account.AddCards(65);
        game.SignIn(account);
        game.WaitForSaves();
    }

    void FailThreeSaves() {
        game.server.Break(Fault::Error, Writes());
        for (int i = 0; i < 3; ++i) GameData::UpdateGold(1, true);
        game.Step(2);
    }

    /// Reverses the cards' order, so that a full save moves most of them to another page.
    void SaveCardsReordered() {
        constexpr int kHighestKindFirst = 2;
        SaveData::Cards().UpdateMonsterCardSort(kHighestKindFirst);
        GameData::SaveUserMonsterCardData(false);
    }

    GameDriver game;
    Account account;
};

TEST_F(Watchers, APaidStepRunsBeforeTheGoldIsCommittedAndShown) {
    std::vector<std::string> order;
    const auto note = [&](const char* what) {
        return [&order, what](int gold) { order.push_back(what + std::to_string(gold)); };
    };
    DelegateMgr::Instance().updateHallGoldShow.Add(note("hall "));
    DelegateMgr::Instance().updateUpLevelGoldShow.Add(note("level-up "));
    DelegateMgr::Instance().updateShopGoldShow.Add(note("shop "));
    GameData::Pay(300, [&] { note("step ")(GameData::curGoldNum); });
    game.WaitForSaves();
    EXPECT_THAT(order, ElementsAre("step 1000", "shop 700", "level-up 700", "hall 700"));
}

TEST_F(Watchers, AnEarlierConfirmationNeitherRunsNorShowsAPayment) {
    GameData::UpdateGold(50, true);
    ASSERT_TRUE(GameData::WaitForAllThreads(60));
    game.server.Break(Fault::Hold, Writes("Gold"));
    bool granted = false;
    GameData::Pay(300, [&] { granted = true; });
    game.Step(5);
    EXPECT_FALSE(granted);
    EXPECT_GE(GameData::curGoldNum, 1000);

    game.server.Mend();
    game.WaitForSaves();
    EXPECT_TRUE(granted);
    EXPECT_EQ(GameData::curGoldNum, 750);
}

TEST_F(Watchers, APaymentWhoseReplyWasLostIsGivenBackOnTheServerToo) {
    game.server.Break(Fault::DropAfter, Writes("Gold"), 1);
    GameData::Pay(300, [] { ADD_FAILURE() << "granted"; });
    game.Run(4);
    EXPECT_EQ(game.Stored().gold, 1000);
    EXPECT_EQ(GameData::curGoldNum, 1000);
}

TEST_F(Watchers, APaymentConfirmedWhileQuittingIsGrantedAndSaved) {
    GameData::Pay(300, [] { SaveData::Cards().RemoveOne(SaveData::Cards().GetMonsterInfoFromID(1), true); });
    game.Quit();
    EXPECT_EQ(game.Stored().gold, 700);
    EXPECT_EQ(game.Stored().cards.size(), 64);
}

TEST_F(Watchers, AFullSaveThatBreaksBetweenPagesIsMadeAgain) {
    game.server.Break(Fault::DropBefore, Writes("UserMonsterData1"), 1);
    SaveCardsReordered();
    ASSERT_NE(game.Stored().CardIds(), account.CardIds());
    game.Run(3.5f);
    EXPECT_EQ(game.Stored().CardIds(), account.CardIds());
}

TEST_F(Watchers, QuittingMakesAFailedSaveOnceMore) {
    game.server.Break(Fault::Error, Writes("UserMonsterData1"), 1);
    SaveCardsReordered();
    game.Restart();
    EXPECT_EQ(SaveData::Cards().Count(), 65);
}

TEST_F(Watchers, ProgressMadeWhileTheServerWasDownArrivesWhenItIsBack) {
    game.server.Stop();
    GameData::UpdateGold(5, true);
    game.Step(2);
    SaveData::Profile().HighestLevel = 4;
    GameData::SaveUserData(false);
    game.Step(2);
    game.server.Start();
    game.RunUntil(
        [this] { return game.Stored("Gold") == "1005" && game.Stored().profile.HighestLevel == 4; });
}

TEST_F(Watchers, AHungServerDoesNotKeepTheGameFromQuitting) {
    game.server.Break(Fault::Hold);
    GameData::UpdateGold(5, true);
    SaveCardsReordered();
    game.server.WaitUntilHeld();
    game.Quit();
    EXPECT_EQ(game.server.HeldCalls(), 1);
}

TEST_F(Watchers, ThreeFailedSavesHoldThePlayerUntilTheyAreConfirmed) {
    FailThreeSaves();
    EXPECT_TRUE(game.IsShown("LoadingPanel"));
    game.Run(7);
    EXPECT_TRUE(game.IsShown("LoadingPanel"));

    game.server.Mend();
    game.Run(3.5f);
    EXPECT_FALSE(game.IsShown("LoadingPanel"));
    EXPECT_EQ(game.Stored().gold, 1003);

    FailThreeSaves();
    EXPECT_FALSE(game.IsShown("LoadingPanel"));
}

TEST_F(Watchers, TheServerErrorDialogIsWithinReachAndQuits) {
    FailThreeSaves();
    game.server.Mend();
    game.server.Break(Fault::DropBefore);
    SaveData::Cards().OperateMonsterData(
        {{CardOperation::Update, SaveData::Cards().GetMonsterInfoFromID(1)}});
    game.Run(1);
    EXPECT_TRUE(game.Sees("服务器正在维护中..."));
    game.PressText("确认");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(Watchers, TheNetworkNoticeOpensOncePerLoss) {
    const auto noticeOpens = [this](bool online) {
        GameData::allUIPanelState.erase(UIPanelName::networkTipPanel);
        game.device.online = online;
        game.Step(2);
        return GameData::allUIPanelState[UIPanelName::networkTipPanel];
    };
    EXPECT_TRUE(noticeOpens(false));
    EXPECT_FALSE(noticeOpens(false));
    EXPECT_FALSE(noticeOpens(true));
    EXPECT_TRUE(noticeOpens(false));
}

}  // namespace
}  // namespace quorix
