#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "data/player/save_data.h"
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

/// The card that an action makes, once the action has run short of a repeat.
CardPtr CardMadeBy(GameDriver& game, const std::function<void()>& action) {
    const std::vector<CardPtr> before = SaveData::Cards().GetInfos().InfosList;
    action();
    game.Run(kBeforeARepeat);
    for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
        if (std::ranges::find(before, card) == before.end()) return card;
    }
    throw std::runtime_error("no card was made");
}

void Buy(GameDriver& game) {
    const Flow purchase = FlowNamed("Purchase");
    purchase.approach(game);
    purchase.commit(game);
}

/// A fusion whose removal of its card on page 0 is lost, and then a second action that makes a card.
class AfterALostRemoval : public testing::TestWithParam<std::string> {
protected:
    static constexpr int kFirstOfPair = 2;
    static constexpr int kSecondOfPair = 3;

    void SetUp() override {
        Account account = FlowAccount();
        for (const int id : {kFirstOfPair, kSecondOfPair}) {
            account.Card(id)->MID = account.Card(kFirstOfPair)->MID;
            account.Card(id)->SetLevel(ConstData::cardFuseMinLevel);
        }
        game.SignIn(account);
        const Flow fusion = FlowNamed("Fusion");
        fusion.approach(game);
        game.WaitForSaves();
        // The fused card goes to page 1, so the removal from page 0 is sent last. It and every later write
        // of that page are lost, as when the game is killed before the repeat.
        game.server.Break(Fault::Error, {.key = std::string(save_key::kCards) + "0"}, TestServer::kAlways);
        fusion.commit(game);
        game.Run(kBeforeARepeat);
        while (game.IsShown("NewCardFeaturePanel")) game.Press("NewCardFeaturePanel/Next");
        game.Press("CardFusionPanel/Done");
    }

    /// The card that the second action makes.
    CardPtr Make() {
        return CardMadeBy(game, [this] {
            if (GetParam() == "Purchase") {
                game.Press("CardFusionPanel/Back");
                Buy(game);
                return;
            }
            for (const int id : {kFirstOfPair, kSecondOfPair}) {
                game.Press(TileOf(game, "CardFusionPanel", id));
                game.Press(fmt::format("CardFusionPanel/Slot_{}", id - kFirstOfPair + 1));
            }
            game.Press("CardFusionPanel/Fuse");
        });
    }

    GameDriver game{GameDriver::Rivals::None};
};

TEST_P(AfterALostRemoval, TheNewCardTakesNoIdentifierThatTheServerStillHolds) {
    const UserMonsterInfo made = *Make();
    game.Quit();
    game.server.Mend();
    game.SignIn();

    const CardPtr found = SaveData::Cards().GetMonsterInfoFromID(made.ID);
    ASSERT_TRUE(found) << "card " << made.ID << " is lost";
    EXPECT_EQ(found->MID, made.MID);
    EXPECT_EQ(found->GetLevel(), made.GetLevel());
    EXPECT_EQ(found->Orgin, made.Orgin);
    EXPECT_EQ(Holdings::Of(game.Stored()).Flaw(), "");
}

INSTANTIATE_TEST_SUITE_P(Makers, AfterALostRemoval, testing::Values("Purchase", "Fusion"),
                         [](const auto& info) { return info.param; });

// A fusion uses up the two cards of team 0, and every save of the team fails until the game has ended.
TEST(AfterALostTeamSave, ABoughtCardIsNotTakenIntoTheTeam) {
    GameDriver game{GameDriver::Rivals::None};
    game.SignIn(FlowAccount());
    const Flow fusion = FlowNamed("Fusion");
    fusion.approach(game);
    game.WaitForSaves();
    const std::vector<int> team(SaveData::Profile().Team(0).begin(), SaveData::Profile().Team(0).end());
    // Refused, so that the loading overlay does not hold the player.
    game.server.Break(Fault::Refuse, Writes(save_key::kProfile));
    fusion.commit(game);
    game.Run(kBeforeARepeat);
    while (game.IsShown("NewCardFeaturePanel")) game.Press("NewCardFeaturePanel/Next");
    game.Press("CardFusionPanel/Done");
    game.Press("CardFusionPanel/Back");
    const int made = CardMadeBy(game, [&game] { Buy(game); })->ID;
    EXPECT_THAT(team, testing::Not(testing::Contains(made)));
    game.Quit();
    game.server.Mend();
    game.SignIn();

    ASSERT_TRUE(SaveData::Cards().GetMonsterInfoFromID(made));
    EXPECT_THAT(SaveData::Profile().userMonsterCardTeamInfos, testing::Not(testing::Contains(made)));
    EXPECT_EQ(Holdings::Of(game.Stored()).Flaw(), "");
}

}  // namespace
}  // namespace quorix
