#include <gmock/gmock.h>

#include <algorithm>

#include "faults/flows.h"
#include "faults/holdings.h"
#include "net/client/save_keys.h"
#include "net/service_monitor.h"

namespace quorix {
namespace {

/// Short of the first repeat of a failed save.
constexpr float kBeforeARepeat = 1;
constexpr float kWaitFrame = 0.25f;

/// An action that takes things from the player to give others, and the card page that it gives on.
struct Consumption {
    std::string flow;
    std::string grantPage;
};

void PrintTo(const Consumption& consumption, std::ostream* stream) {
    *stream << consumption.flow;
}

Flow FlowNamed(const std::string& name) {
    const std::vector<Flow> flows = AllFlows();
    return *std::ranges::find(flows, name, &Flow::name);
}

class ConsumingActions : public testing::TestWithParam<Consumption> {
protected:
    void SetUp() override {
        game.SignIn(FlowAccount());
        flow.approach(game);
        game.WaitForSaves();
        before = Holdings::InGame();
    }

    void BreakTheGrant(int times) {
        game.server.Break(Fault::DropBefore, {.key = save_key::kCards + GetParam().grantPage}, times);
    }

    void Commit() {
        flow.commit(game);
        game.Run(kBeforeARepeat);
    }

    /// Too much is fine; too little is not.
    void ExpectNothingTaken(const Holdings& found) const {
        for (const auto& [id, card] : before.cards) EXPECT_TRUE(found.cards.contains(id)) << "lost " << card;
        EXPECT_EQ(found.eggs.size(), before.eggs.size());
    }

    const Flow flow = FlowNamed(GetParam().flow);
    GameDriver game{GameDriver::Rivals::None};
    Holdings before;
};

TEST_P(ConsumingActions, AGrantThatNeverArrivesTakesNothingAcrossASignIn) {
    BreakTheGrant(TestServer::kAlways);
    Commit();
    game.Quit();
    game.server.Mend();
    game.SignIn();
    ExpectNothingTaken(Holdings::InGame());
}

TEST_P(ConsumingActions, WhatIsConsumedGoesOnlyOnceTheGrantIsRepeated) {
    BreakTheGrant(1);
    Commit();
    ExpectNothingTaken(Holdings::Of(game.Stored()));

    game.frameSeconds = kWaitFrame;
    game.Run(2 * ServiceMonitor::kRepeatInterval);
    const Holdings done = Holdings::InGame();
    EXPECT_NE(done.cards, before.cards);
    EXPECT_EQ(done.DifferenceTo(Holdings::Of(game.Stored())), "");
    game.Restart();
    EXPECT_EQ(done.DifferenceTo(Holdings::InGame()), "");
}

// The target and its fodder, and the two cards of a fusion, are on different pages.
INSTANTIATE_TEST_SUITE_P(Actions, ConsumingActions,
                         testing::Values(Consumption{"EggOpening", "0"}, Consumption{"LevelUp", "0"},
                                         Consumption{"Fusion", "1"}),
                         [](const auto& info) { return info.param.flow; });

}  // namespace
}  // namespace quorix
