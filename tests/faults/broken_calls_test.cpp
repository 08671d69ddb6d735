#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "faults/flows.h"
#include "faults/holdings.h"
#include "net/client/save_queue.h"
#include "net/service_monitor.h"

namespace quorix {
namespace {

/// Long enough for a failed save to be repeated twice.
constexpr float kRepeatSeconds = 7;
constexpr float kWaitFrame = 0.25f;

/// A player who is about to commit the flow, with the same dice each time.
class Attempt {
public:
    explicit Attempt(const Flow& flow) : flow_(flow) {
        game.SignIn(FlowAccount());
        flow.approach(game);
        game.WaitForSaves();
        before = Holdings::InGame();
        game.server.ForgetCalls();
    }

    void Commit() {
        Random::Seed(1);
        flow_.commit(game);
        // Timed passives go on behind a battle's result, and would earn proficiency for as long as a test
        // waits.
        Time::SetScale(0);
        game.Step(2);
    }

    void Wait(float seconds) {
        game.frameSeconds = kWaitFrame;
        game.Run(seconds);
    }

    bool PlayerIsTold() const { return game.IsShown("LoadingPanel") || game.Sees("服务器异常"); }

    GameDriver game{GameDriver::Rivals::None};
    Holdings before;

private:
    const Flow& flow_;
};

class BrokenCalls : public testing::TestWithParam<Flow> {
protected:
    void SetUp() override {
        Attempt clean(flow);
        clean.Commit();
        clean.Wait(kRepeatSeconds);
        calls = clean.game.server.Calls();
        after = Holdings::InGame();
        ASSERT_GE(calls.size(), 2);
        ASSERT_NE(after.cards, clean.before.cards);
    }

    /// Plays the flow once for each of the clean run's calls.
    void ForEachCall(const std::function<void(Attempt&, int call)>& play) {
        for (int call = 0; call < std::ssize(calls); ++call) {
            SCOPED_TRACE(fmt::format("call {} of {}: {} {}", call + 1, calls.size(), calls[call].method,
                                     calls[call].key));
            Attempt attempt(flow);
            play(attempt, call);
        }
    }

    void FailEachCallOnce(Fault fault) {
        ForEachCall([&](Attempt& attempt, int call) {
            attempt.game.server.Break(fault, {}, /*times=*/1, /*spared=*/call);
            attempt.Commit();
            ExpectEverywhere(attempt, OutcomeOfFailure(attempt, call));
        });
    }

    const Holdings& OutcomeOfFailure(const Attempt& attempt, int call) const {
        return flow.isPaid && call == 0 ? attempt.before : after;
    }

    /// In the game, on the server without the help of quitting, and after a fresh sign-in.
    static void ExpectEverywhere(Attempt& attempt, const Holdings& expected) {
        attempt.Wait(kRepeatSeconds);
        attempt.game.RunUntil([] { return SaveQueue::IsIdle() && !SaveQueue::HasFailures(); });
        attempt.game.Step();
        EXPECT_FALSE(attempt.game.IsShown("LoadingPanel"));
        EXPECT_EQ(expected.DifferenceTo(Holdings::InGame()), "");
        EXPECT_EQ(expected.DifferenceTo(Holdings::Of(attempt.game.Stored())), "");
        attempt.game.Restart();
        EXPECT_EQ(expected.DifferenceTo(Holdings::InGame()), "");
    }

    const Flow& flow = GetParam();
    std::vector<ServerCall> calls;
    Holdings after;
};

TEST_P(BrokenCalls, Delayed) {
    ForEachCall([&](Attempt& attempt, int call) {
        attempt.game.server.Break(Fault::Hold, {}, /*times=*/1, /*spared=*/call);
        attempt.Commit();
        attempt.game.server.WaitUntilHeld();
        attempt.Wait(kRepeatSeconds);
        attempt.game.server.Mend();
        ExpectEverywhere(attempt, after);
    });
}

TEST_P(BrokenCalls, Refused) {
    FailEachCallOnce(Fault::Refuse);
}

TEST_P(BrokenCalls, DroppedBeforeTheCommit) {
    FailEachCallOnce(Fault::DropBefore);
}

TEST_P(BrokenCalls, DroppedAfterTheCommit) {
    FailEachCallOnce(Fault::DropAfter);
}

TEST_P(BrokenCalls, ServerDiesAndIsRestarted) {
    ForEachCall([&](Attempt& attempt, int call) {
        attempt.game.server.Break(Fault::DropBefore, {}, TestServer::kAlways, /*spared=*/call);
        attempt.Commit();
        attempt.Wait(ServiceMonitor::kLongestSilence + 1);
        EXPECT_TRUE(attempt.PlayerIsTold());
        attempt.game.server.Stop();
        attempt.Wait(ServiceMonitor::kRepeatInterval);
        attempt.game.server.Start();
        ExpectEverywhere(attempt, OutcomeOfFailure(attempt, call));
    });
}

TEST_P(BrokenCalls, EachOutageIsReportedUntilItEnds) {
    Attempt attempt(flow);
    attempt.game.server.Break(Fault::Refuse);
    attempt.Commit();
    for (const Fault next : {Fault::Hold, Fault::Error, Fault::Refuse}) {
        attempt.Wait(ServiceMonitor::kLongestSilence + 1);
        EXPECT_TRUE(attempt.PlayerIsTold());
        attempt.game.server.Mend();
        attempt.Wait(kRepeatSeconds);
        EXPECT_FALSE(attempt.PlayerIsTold());
        attempt.game.server.Break(next);
        GameData::SaveUserData(/*tipIs=*/false);
    }
}

// What is stored then is also what a crash of the game leaves. The flow itself can be half done.
TEST_P(BrokenCalls, AServerThatStaysAwayCostsNothingButTheFlow) {
    ForEachCall([&](Attempt& attempt, int call) {
        attempt.game.server.Break(Fault::DropBefore, {}, TestServer::kAlways, /*spared=*/call);
        attempt.Commit();
        attempt.game.Quit();
        attempt.game.server.Mend();
        attempt.game.SignIn();

        const Holdings found = Holdings::InGame();
        EXPECT_EQ(found.Flaw(), "");
        if (call == 0) {
            EXPECT_EQ(attempt.before.DifferenceTo(found), "");
        }
        EXPECT_THAT(found.gold, testing::AnyOf(attempt.before.gold, after.gold));
        for (const auto& [id, card] : attempt.before.cards) {
            if (std::ranges::count(flow.cardsAtStake, id) > 0) continue;
            const auto kept = found.cards.find(id);
            EXPECT_TRUE(kept != found.cards.end() && kept->second == card) << "lost " << card;
        }
        if (found.eggs.size() < attempt.before.eggs.size()) {
            EXPECT_EQ(found.cards, after.cards);
        }
        if (found.cards == attempt.before.cards) return;
        // The gold and the offer that cards cost are stored before them, so they cannot be had a second time.
        if (flow.isPaid) {
            EXPECT_EQ(found.gold, after.gold);
        }
        EXPECT_EQ(found.soldOffers, after.soldOffers);
    });
}

INSTANTIATE_TEST_SUITE_P(Flows, BrokenCalls, testing::ValuesIn(AllFlows()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorix
