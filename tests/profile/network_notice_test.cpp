/*
 * Takes the simulated device offline and checks the notice that then covers the hall. It goes away
 * only when Reconnect has been pressed and the network is back, and pending gold is saved at that
 * point.
 */
#include "engine/scene/time.h"
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

class NetworkNotice : public HallFixture {
protected:
    void SetUp() override { game.SignIn(me); }

    void LoseNetwork() {
        game.device.online = false;
        game.Run(0.5f);
    }
    bool IsUp() const { return game.IsShown("NetworkTipPanel"); }
};

TEST_F(NetworkNotice, CoversTheGameUntilItIsConfirmedAndTheNetworkIsBack) {
    EXPECT_FALSE(IsUp());
    LoseNetwork();
    game.Snapshot("network_lost");
    EXPECT_FALSE(game.CanPress("MenuPanel/Battle"));

    game.Press("NetworkTipPanel/Reconnect");
    game.Run(0.1f);
    // Samples fall at 0.1, 0.8, 1.5, 2.2, 2.9 and 3.6 seconds, so the dots go round twice and
    // waiting outlasts three seconds while offline.
    for (const std::string dots : {"..", "...", ".", "..", "...", "."}) {
        EXPECT_EQ(game.TextOf("NetworkTipPanel/Waiting"), "网络正在重连" + dots);
        game.Run(0.7f);
    }
    game.Snapshot("network_waiting");
    EXPECT_TRUE(IsUp());
    game.device.online = true;
    game.Step();
    EXPECT_FALSE(IsUp());

    LoseNetwork();
    EXPECT_FALSE(game.IsShown("NetworkTipPanel/Waiting"));
    game.device.online = true;
    // Without a press on Reconnect, the returned network alone does not close the notice.
    game.Run(4);
    EXPECT_TRUE(game.CanPress("NetworkTipPanel/Reconnect"));
}

TEST_F(NetworkNotice, WaitsThreeRealSecondsAndThenSavesThePendingGoldOnce) {
    GameData::UpdateGold(70, /*dataIsSave=*/false);
    LoseNetwork();
    game.device.online = true;
    // Scaled time stands still from here, so the wait has to count real time: 2.8 seconds are too
    // few, 3.8 are enough.
    Time::SetScale(0);
    game.Press("NetworkTipPanel/Reconnect");
    game.Run(2.8f);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(game.Stored().gold, me.gold);

    game.Run(1);
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(game.Stored().gold, me.gold + 70);
    EXPECT_THAT(game.server.Calls(Writes("Gold")), testing::SizeIs(1));
}

}  // namespace
}  // namespace quorix
