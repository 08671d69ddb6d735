/*
 * Lets the monkey loose from many starting points and checks two things: no gesture may raise an
 * exception or bring the gold below zero, and a restart must give back what the player held. A
 * test signs in or leads the game to a place, then calls Play for repeated sittings or TakeOver
 * for one. Both go through Sit and ExpectAllThereAfterARestart, which heals the server and the
 * network first. The seed in the trace repeats a run.
 */
#include "faults/monkey.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "faults/flows.h"
#include "faults/holdings.h"
#include "faults/hunt.h"

namespace quorix {
namespace {

constexpr int kGesturesPerSitting = 250;
constexpr int kGesturesAfterTakingOver = 100;
constexpr float kLongestBattle = 900;
constexpr int kSittings = 4;
/// It sits down again, that many times at most, while there are panels that it has not seen.
constexpr int kMostSittings = 24;

/// All that can be reached from the hall, but for the results of a battle, which it is taken to.
const std::set<std::string> kPlayersPanels = {
    "MenuPanel",        "MainScenePanel", "CardPartyPanel",      "CardDetailsPanel", "UpLevelPanel",
    "CardFusionPanel",  "OpenEggPanel",   "NewCardFeaturePanel", "ArenaPanel",       "RankPanel",
    "ArenaDetailPanel", "BattlePanel",    "BattleCardPanel",     "PausePanel",       "ViewFallPrizePanel",
    "AutoBattlePanel",  "DialogPanel",    "ToastPanel",          "ShopPanel",        "SettingPanel",
    "UserInfoPanel",    "ToolTipPanel"};

/// Few kinds, so that most cards have others to feed on and to fuse with.
Account Collector(int cardCount, int capacity) {
    constexpr int kKinds = 7;
    constexpr int kLevels = 30;
    Account account;
    account.profile.userCardCount = capacity;
    account.profile.HighestLevel = kLevels;
    account.profile.LastLevel = kLevels / 2;
    // Kinds and levels run in cycles of 7 and 30, so 62 cards mix them: card 0 is kind 1 at level
    // 1, card 30 is kind 3 at level 1. Each eleventh card, from card 0 on, is locked.
    for (int i = 0; i < cardCount; ++i) account.AddCard(1 + i % kKinds, 1 + i % kLevels)->LOCK = i % 11 == 0;
    for (int team = 0; team < ConstData::teamMaxNum; ++team) {
        // Team 0 ends at card 29, which has level 30; later teams start further down and so have
        // lower levels. At least 30 cards are needed for this.
        const auto first = account.cards.begin() + (kLevels - UserInfo::kTeamSize) / (team + 1);
        account.SetTeam(team, {first, first + UserInfo::kTeamSize});
    }
    for (int i = 0; i < ConstData::userEggMaxCount; ++i) account.AddEgg(1 + i % 4, i % 2 * 50, 10 + i);
    return account;
}

class MonkeyPlay : public testing::Test {
protected:
    MonkeyPlay() { Random::Seed(seed); }

    /// Plays, with a restart after each sitting, and goes on until `panels` have been seen.
    void Play(const std::set<std::string>& panels) {
        SCOPED_TRACE(fmt::format("QUORIX_FAULT_SEED={}", seed));
        const auto seenAll = [&] { return std::ranges::includes(monkey.PanelsSeen(), panels); };
        // At scale 1 there are 4 sittings, and up to 20 more while a panel is missing. At scale 10
        // there are 40, whatever has been seen.
        for (int sitting = 0; sitting < hunt::Scaled(kSittings) || (!seenAll() && sitting < kMostSittings);
             ++sitting) {
            // A fatal failure only leaves the function it occurs in, so the wrapper is what ends
            // the loop.
            ASSERT_NO_FATAL_FAILURE(Sit(kGesturesPerSitting)) << monkey.Trail();
            ASSERT_NO_FATAL_FAILURE(ExpectAllThereAfterARestart()) << monkey.Trail();
        }
        for (const std::string& panel : panels) EXPECT_TRUE(monkey.PanelsSeen().contains(panel)) << panel;
    }

    /// From wherever the test has led the game.
    void TakeOver() {
        SCOPED_TRACE(fmt::format("QUORIX_FAULT_SEED={}", seed));
        ASSERT_NO_FATAL_FAILURE(Sit(hunt::Scaled(kGesturesAfterTakingOver))) << monkey.Trail();
        ASSERT_NO_FATAL_FAILURE(ExpectAllThereAfterARestart()) << monkey.Trail();
    }

    void Sit(int gestures) {
        isSitting = true;
        // A quit ends the sitting early without failing; the restart that follows brings the game
        // back.
        for (int gesture = 0; gesture < gestures && !Application::QuitRequested(); ++gesture) {
            ASSERT_NO_THROW(monkey.Act());
            ASSERT_THAT(game.TakeExceptions(), testing::IsEmpty());
            ASSERT_GE(GameData::curGoldNum, 0);
        }
    }

    void ClearUp() {
        game.server.Mend();
        game.device.online = true;
    }

    void ExpectAllThereAfterARestart() {
        // Comes first, so that the weather of OverABadConnection does not break the server again
        // while saves and restart run.
        isSitting = false;
        ClearUp();
        game.WaitForSaves();
        const Holdings had = Holdings::InGame();
        // Checked on its own, because a state that is wrong in itself could survive the restart
        // unchanged.
        ASSERT_EQ(had.Flaw(), "");
        game.Restart();
        ASSERT_EQ(had.DifferenceTo(Holdings::InGame()), "");
    }

    // Declared before the game and the monkey, as members are initialised in this order and the
    // monkey needs both.
    const int seed = hunt::FirstSeed();
    bool isSitting = false;
    GameDriver game;
    Monkey monkey{game, seed};
};

TEST_F(MonkeyPlay, FromANewAccount) {
    game.Launch();
    Play({"LogoPanel", "LoginPanel", "StartPanel", "BigGiftBagPanel", "OpenEggPanel", "CardPartyPanel",
          "BattlePanel"});
}

TEST_F(MonkeyPlay, FromAFullAccount) {
    game.SignIn(Collector(ConstData::userCardMaxCount, ConstData::userCardMaxCount));
    Play({"CardPartyPanel", "CardFusionPanel", "CardDetailsPanel", "BattlePanel"});
}

TEST_F(MonkeyPlay, ReachesEveryPanel) {
    game.SignIn(Collector(/*cardCount=*/62, /*capacity=*/70));
    Play(kPlayersPanels);
}

TEST_F(MonkeyPlay, OverABadConnection) {
    game.SignIn(Collector(/*cardCount=*/62, /*capacity=*/70));
    RandomStream weather(seed);
    double nextChange = 0;
    game.beforeStep.Add([&] {
        constexpr Fault kFailures[] = {Fault::Refuse, Fault::Error, Fault::DropBefore, Fault::DropAfter};
        constexpr float kLongestSpell = 20;
        if (!isSitting || Time::RealNow() < nextChange) return;
        nextChange = Time::RealNow() + weather.Between(0, kLongestSpell);
        ClearUp();
        // Of 8 values, 0 to 3 pick a failure for 1 to 4 calls, 4 cuts the network and 5 to 7 hold
        // payments.
        const int change = weather.Range(0, 8);
        if (change < std::ssize(kFailures)) {
            game.server.Break(kFailures[change], {}, /*times=*/weather.Range(1, 5));
        } else if (change == std::ssize(kFailures)) {
            game.device.online = false;
        } else {
            // A payment that waits leaves the player free to do anything meanwhile.
            game.server.Break(Fault::Hold, Writes("Gold"));
        }
    });
    Play({"NetworkTipPanel", "LoadingPanel"});
}

// Chance alone seldom leads to the places below.

TEST_F(MonkeyPlay, FromAnArenaBattle) {
    game.SignIn(Collector(/*cardCount=*/62, /*capacity=*/70));
    game.Press("MainScenePanel/Arena");
    game.RunUntil([&] { return !game.IsShown("ArenaPanel/Matching"); });
    game.Press("ArenaPanel/Fight");
    game.RunUntilShown("BattlePanel");
    // One gesture at a time, so the loop ends soon after the result is sent; HasFailure is needed
    // because a failed Sit merely returns.
    while (game.server.Calls({"SetPKResult"}).empty() && !HasFailure() && Time::RealNow() < kLongestBattle)
        Sit(1);
    EXPECT_THAT(game.server.Calls({"SetPKResult"}), testing::SizeIs(1));
    TakeOver();
}

TEST_F(MonkeyPlay, FromADefeat) {
    Account account;
    account.SetTeam(0, {account.AddCard(1)});
    account.profile.LastLevel = account.profile.HighestLevel = ConstData::MaxLevel;
    game.SignIn(account);
    game.Press("MenuPanel/Battle");
    game.RunUntilShown("GameOverFailPanel", kLongestBattle);
    TakeOver();
}

class MonkeyInAFlow : public MonkeyPlay, public testing::WithParamInterface<Flow> {};

TEST_P(MonkeyInAFlow, TakesOverBeforeTheServerHasAnswered) {
    constexpr float kDelay = 5;
    game.SignIn(FlowAccount());
    GetParam().approach(game);
    // Saves left over from the approach must finish first, or they would be held as well.
    game.WaitForSaves();
    game.server.Break(Fault::Hold);
    game.beforeStep.Add([this, answerTime = Time::RealNow() + kDelay] {
        if (Time::RealNow() >= answerTime) game.server.Mend();
    });
    GetParam().commit(game);
    TakeOver();
}

// The case names come from PrintTo, so each flow's name must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Flows, MonkeyInAFlow, testing::ValuesIn(AllFlows()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorix
