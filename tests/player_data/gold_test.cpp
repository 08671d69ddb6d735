/*
 * Checks the player's gold and the payments made with it, starting from 1000. Pay takes the price
 * at once, queues the write of the new amount and runs the caller's step when that write is
 * confirmed; a failure returns the gold and drops the step. The tests hold or break single writes
 * to look at the time between these two moments.
 */
#include <limits>

#include "player_data/player_fixture.h"

namespace quorix {
namespace {

class Gold : public Player {
protected:
    // The result tells whether the payment was accepted, not whether it is through; granted counts
    // the steps that ran.
    bool Pay(int price) {
        return GameData::Pay(price, [this] { ++granted; });
    }

    int granted = 0;
};

TEST_F(Gold, StaysBetweenZeroAndTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameData::UpdateGold(kMost, false);
    EXPECT_EQ(GameData::curGoldNumTemp, kMost);
    // The largest int plus the smallest is -1, which is held at 0.
    GameData::UpdateGold(std::numeric_limits<int>::min(), false);
    EXPECT_EQ(GameData::curGoldNumTemp, 0);
    // With false the change stays in curGoldNumTemp.
    EXPECT_EQ(GameData::curGoldNum, kGold);
}

TEST_F(Gold, AStepWaitsForItsOwnPaymentAndNoOtherSave) {
    server.Break(Fault::Hold, Writes("UserData"));
    GameData::UpdateGold(50, true);
    GameData::SaveUserData(false);
    ASSERT_TRUE(Pay(300));
    server.WaitUntilHeld();
    // The fixture's Settle would wait for an idle queue, which cannot come while the profile's
    // write is held.
    SaveQueue::Settle();
    ASSERT_EQ(Stored("Gold"), "1050");
    EXPECT_EQ(granted, 0);

    Recover();
    EXPECT_EQ(granted, 1);
    // 1000 + 50 - 300.
    EXPECT_EQ(Stored("Gold"), "750");
}

TEST_F(Gold, ASecondPaymentIsRefusedWhileOneWaits) {
    ASSERT_TRUE(Pay(300));
    EXPECT_FALSE(Pay(200));
    ui.RunUntilSeen("请稍候");
    Settle();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Stored("Gold"), "700");

    // 700 gold is left: one more is refused, and exactly that much may be spent.
    EXPECT_FALSE(Pay(701));
    EXPECT_TRUE(Pay(700));
    Settle();
    EXPECT_EQ(granted, 2);
}

TEST_F(Gold, WhatCostsNothingIsGrantedAtOnce) {
    EXPECT_TRUE(Pay(0));
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(SaveQueue::IsIdle());
    EXPECT_FALSE(GameData::IsPaymentWaiting());
}

TEST_F(Gold, AFailedPaymentGrantsNothingAndCostsNothing) {
    for (const Fault fault : {Fault::Refuse, Fault::Error, Fault::DropBefore, Fault::DropAfter}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.Break(fault, Writes("Gold"));
        ASSERT_TRUE(Pay(300));
        Settle();
        // Memory has the gold back before the server is mended. Recover must then bring the stored
        // amount to 1000 too, even where the deduction had got through.
        EXPECT_EQ(GameData::curGoldNumTemp, kGold);
        Recover();
        EXPECT_EQ(Stored("Gold"), "1000");
        EXPECT_EQ(granted, 0);
    }
}

TEST_F(Gold, ARefundIsStoredEvenAfterALaterSaveHasStoredTheDeduction) {
    server.Break(Fault::Refuse, Writes("Gold"), 1);
    ASSERT_TRUE(Pay(300));
    // Queued while the payment waits, this save carries 1000 - 300 + 50 = 750. The payment's own
    // write is refused, so the 300 has to be added and stored once more, giving 1050.
    GameData::UpdateGold(50, true);
    Settle();
    EXPECT_EQ(Stored("Gold"), "1050");
    EXPECT_EQ(granted, 0);
}

TEST_F(Gold, QuittingFinishesAPaymentAndWhatItGrants) {
    // The card is added only after the payment is confirmed, so closing has to wait for the save
    // that this step queues as well.
    GameData::Pay(300, [] { SaveData::Cards().AddOne(NewCard(), true); });
    GameData::CloseAllThread();
    SignInAgain();
    EXPECT_EQ(GameData::curGoldNum, 700);
    EXPECT_TRUE(Card(1));
}

}  // namespace
}  // namespace quorix
