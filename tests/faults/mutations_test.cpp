/*
 * Damages what the game reads, namely saved records, server replies and the version document, and
 * checks that it plays on or gives notice without costing the player other holdings. ForEachSeed
 * gives each case a fresh game and one stream of dice, which chooses the damage and also seeds the
 * monkey. The damaged text must be stored, or the forger set, before the step that reads it. After
 * play, the save and reply tests compare the holdings across a restart.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "faults/flows.h"
#include "faults/holdings.h"
#include "faults/hunt.h"
#include "faults/monkey.h"
#include "faults/mutator.h"
#include "net/load_local_server_data.h"

namespace quorix {
namespace {

using testing::IsEmpty;

constexpr float kWaitFrame = 0.25f;
// Mutate can make a text tens of thousands of characters long, too long for a failure message.
constexpr size_t kLongestTrace = 1500;

/// Each case has a game and a seed of its own, so that one can be replayed alone.
void ForEachSeed(int cases, const std::function<void(GameDriver&, RandomStream&)>& play,
                 GameDriver::Rivals rivals = GameDriver::Rivals::None) {
    // With first seed 500, scale 10 and 12 cases this runs seeds 500 to 619.
    for (int seed = hunt::FirstSeed(); seed < hunt::FirstSeed() + hunt::Scaled(cases); ++seed) {
        SCOPED_TRACE(fmt::format("QUORIX_FAULT_SEED={}", seed));
        GameDriver game(rivals);
        game.frameSeconds = kWaitFrame;
        RandomStream dice(seed);
        EXPECT_NO_THROW(play(game, dice));
        // An assertion inside play only leaves play, so the failure is looked up here and ends the
        // run at its first bad seed.
        if (testing::Test::HasFailure()) return;
    }
}

void PlayAtRandom(GameDriver& game, RandomStream& dice, int gestures) {
    Monkey monkey(game, dice.Range(0, INT_MAX));
    for (int gesture = 0; gesture < gestures; ++gesture) {
        ASSERT_NO_THROW(monkey.Act()) << monkey.Trail();
        ASSERT_THAT(game.TakeExceptions(), IsEmpty()) << monkey.Trail();
    }
}

/// So that the few gestures of a case meet the damage.
Account SmallAccount() {
    Account account = FlowAccount();
    std::erase_if(account.cards, [](const CardPtr& card) { return card->ID > 2; });
    // The team must be set again, as it may name cards that were just removed.
    account.SetTeam(0, account.cards);
    return account;
}

/// The part of the holdings that is stored under other keys.
Holdings Without(const std::string& key, Holdings holdings) {
    // Teams go with either record: once the cards are lost, a team cannot name them. A key with no
    // branch here, such as DataKeys, removes nothing, so its damage may cost the player nothing.
    if (key == "UserData") holdings.highestStage = 0;
    if (key == "UserData" || key == "UserMonsterData0") holdings.teams.clear();
    if (key == "UserMonsterData0") holdings.cards.clear();
    if (key == "UserEggData") holdings.eggs.clear();
    if (key == "UserShopData") holdings.soldOffers.clear();
    if (key == "Gold") holdings.gold = 0;
    return holdings;
}

class MutatedSave : public testing::TestWithParam<const char*> {};

TEST_P(MutatedSave, StopsTheSignInUntouchedOrCostsNoOtherRecord) {
    const std::string key = GetParam();
    ForEachSeed(12, [&](GameDriver& game, RandomStream& dice) {
        const Account account = SmallAccount();
        account.WriteTo(game.server, game.device.identifier);
        std::string damaged = *game.Stored(key);
        // One to three rounds, each on the result of the last, which may no longer be JSON.
        for (int times = dice.Range(1, 4); times > 0; --times) damaged = Mutate(damaged, dice);
        SCOPED_TRACE(damaged.substr(0, kLongestTrace));
        game.Store(key, damaged);

        game.Boot();
        LoadLocalServerData::Instance().ConfirmRequestService();
        game.Run(1);
        const bool signedIn = GameData::IsIntoGame;
        if (signedIn) {
            // Signing in is right only when the record was empty or can still be read.
            EXPECT_TRUE(damaged.empty() ||
                        (key == "Gold" ? TryParseInt(damaged).has_value() : IsJson(damaged)));
            game.RunUntilShown("MainScenePanel");
        } else {
            EXPECT_TRUE(game.CanPress("DialogPanel/Confirm"));
            game.Quit();
            // A refused sign-in must not have written over the record. A blank account's record
            // then takes its place, and everything stored under the other keys must load as it
            // was.
            ASSERT_EQ(game.Stored(key), damaged);
            Account().WriteTo(game.server, "intact");
            game.Store(key, *game.server.Stored("intact", key));
            game.SignIn();
        }
        EXPECT_EQ(Without(key, Holdings::Of(account)).DifferenceTo(Without(key, Holdings::InGame())), "");
        if (!signedIn) return;

        PlayAtRandom(game, dice, 60);
        game.WaitForSaves();
        const Holdings had = Holdings::InGame();
        EXPECT_EQ(had.Flaw(), "");
        game.Restart();
        EXPECT_EQ(had.DifferenceTo(Holdings::InGame()), "");
    });
}

INSTANTIATE_TEST_SUITE_P(Keys, MutatedSave,
                         testing::Values("UserData", "UserMonsterData0", "UserEggData", "UserShopData",
                                         "Gold", "DataKeys"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ExtremeSave, EveryAmountAtALimitStillPlays) {
    for (const int limit : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(limit);
        GameDriver game;
        RandomStream dice(hunt::FirstSeed());
        Account account = FlowAccount();
        account.gold = limit;
        account.WriteTo(game.server, game.device.identifier);
        for (const char* key : {"UserMonsterData0", "UserEggData", "UserShopData"}) {
            // Identifiers keep their values, or the teams would name cards that do not exist.
            game.Store(key, WithAmounts(*game.Stored(key), limit));
        }
        game.SignIn();
        game.ReadGuide();
        game.Press("MenuPanel/Battle");
        PlayAtRandom(game, dice, hunt::Scaled(300));
    }
}

/// After the sign-in, what the server sends is about other players.
void PlayWithForgedReplies(int cases, const std::function<void(GameDriver&, RandomStream&)>& play) {
    const auto playForged = [&](GameDriver& game, RandomStream& dice) {
        game.SignIn(SmallAccount());
        // Set after the sign-in, so the player's own records arrive whole. The seed is drawn once
        // per case, so equal replies get equal damage.
        game.server.Forge({}, [seed = dice.Range(0, INT_MAX)](const std::string& reply) {
            // From the reply itself, because the workers' calls arrive in any order.
            RandomStream replyDice(seed + std::hash<std::string>()(reply));
            return Mutate(reply, replyDice);
        });
        play(game, dice);
        game.WaitForSaves();
        // The restart reads the player's own records again, which the forger would otherwise
        // damage.
        game.server.Mend();
        const Holdings had = Holdings::InGame();
        game.Restart();
        EXPECT_EQ(had.DifferenceTo(Holdings::InGame()), "");
    };
    ForEachSeed(cases, playForged, GameDriver::Rivals::Practice);
}

TEST(MutatedReplies, AnOpponentIsFoughtOrMissed) {
    PlayWithForgedReplies(16, [](GameDriver& game, RandomStream& dice) {
        game.Press("MainScenePanel/Arena");
        // A damaged opponent may end in a dialog while the matching sign still shows, so either
        // one ends the wait.
        game.RunUntil([&] { return !game.IsShown("ArenaPanel/Matching") || game.IsShown("DialogPanel"); });
        if (!game.IsShown("DialogPanel")) game.Press("ArenaPanel/Fight");
        game.Run(20);
        PlayAtRandom(game, dice, 10);
    });
}

TEST(MutatedReplies, TheRankingShowsWhatItCanRead) {
    PlayWithForgedReplies(10, [](GameDriver& game, RandomStream& dice) {
        game.Press("MainScenePanel/Rank");
        game.Run(2);
        for (GameObject* detail : game.FindAll("RankPanel/List/Detail")) {
            if (!game.CanPress(detail)) continue;
            game.Press(detail);
            game.Run(1);
            // The details may not have opened for a damaged row.
            if (game.CanPress("ArenaDetailPanel/Close")) game.Press("ArenaDetailPanel/Close");
        }
        PlayAtRandom(game, dice, 10);
    });
}

TEST(MutatedVersionDocument, EndsInTheLoginOrInANotice) {
    const std::string document =
        R"({"NeedMaintain": false, "MaintainTip": "维护中", "Version": "99.1_Optional",
        "Introduce": "新怪兽", "originList": [{"Name": "官网", "Url": "https://downloads.test/quorix"}]})";
    ForEachSeed(40, [&](GameDriver& game, RandomStream& dice) {
        // One case in eight also gets the bytes E4 FF, which are never valid UTF-8: E4 opens a
        // three-byte character and FF occurs in none.
        std::string damaged = Mutate(document, dice);
        // Unlike the protocol, the web can deliver any bytes.
        if (dice.Range(0, 8) == 0)
            damaged.insert(dice.Range(0, static_cast<int>(damaged.size())), "\xE4\xFF");
        SCOPED_TRACE(damaged.substr(0, kLongestTrace));
        game.server.SetVersionDocument(damaged);
        game.Launch();
        game.RunUntil([&] {
            return game.IsShown("LoginPanel") || game.IsShown("VersionPanel") || game.IsShown("DialogPanel");
        });
        // Text that still parses may end in any of the three panels, but broken text must bring
        // the notice.
        if (!IsJson(damaged)) {
            EXPECT_TRUE(game.IsShown("DialogPanel"));
        }
        game.Run(1);
        if (game.IsShown("VersionPanel")) {
            EXPECT_TRUE(game.CanPress("VersionPanel/Close"));
        }
    });
}

}  // namespace
}  // namespace quorix
