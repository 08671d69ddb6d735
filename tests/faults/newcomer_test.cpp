/*
 * Cuts a new account's first session short before one frame after another and checks that a second
 * session still ends with the gift granted once and a team set. NewPlayer drives both sessions
 * with the same steps, so these must cope with whatever the first one left stored. The loop ends
 * once a cut falls while the egg panel is showing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/rules/game_data.h"
#include "engine/scene/world.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

constexpr int kGiftSize = 10;
constexpr float kPopUpSeconds = 0.75f;

/// Plays from the first sign-in to the first team, taking whatever way the hall offers.
class NewPlayer {
public:
    NewPlayer() { game.frameSeconds = 0.25f; }

    void GetATeam() {
        game.SignIn();
        game.Run(kPopUpSeconds);
        if (game.IsShown("BigGiftBagPanel")) game.Press("BigGiftBagPanel/Get");
        PressThroughOverlays();
        // Eggs still stored here, as after an interrupted session, are opened through the main
        // screen instead.
        if (!SaveData::Eggs().GetInfos().InfosList.empty()) {
            game.Press("MainScenePanel/OpenAll");
            game.Run(kPopUpSeconds);
            game.Press("DialogPanel/Confirm");
            PressThroughOverlays();
        }
        game.Press("MenuPanel/Party");
        game.Press("CardPartyPanel/AutoTeam");
        // The saves must be finished before ExpectTheWholeGiftOnce reads the stored account.
        game.WaitForSaves();
    }

    void ExpectTheWholeGiftOnce() {
        const Account stored = game.Stored();
        EXPECT_EQ(stored.cards.size(), kGiftSize);
        EXPECT_THAT(stored.eggs, testing::IsEmpty());
        EXPECT_TRUE(stored.giftShown);
        EXPECT_EQ(stored.gold, ConstData::goldInit);
        EXPECT_THAT(GameData::GetCurrentTeamIndexInfos(), testing::Each(testing::Gt(0)));
    }

    GameDriver game{GameDriver::Rivals::None};

private:
    /// The reveal and the guide.
    void PressThroughOverlays() {
        // Bounds the loop, so an overlay that never goes away cannot hang the test.
        constexpr int kMostPresses = 40;
        game.Run(kPopUpSeconds);
        for (int press = 0; press < kMostPresses && !game.CanPress("MenuPanel/Party"); ++press) {
            if (game.CanPress("NewCardFeaturePanel/Next")) {
                game.Press("NewCardFeaturePanel/Next");
            } else if (game.CanPress("OpenEggPanel/Close")) {
                game.Press("OpenEggPanel/Close");
            } else {
                game.PressAt(World::Root().WorldRect().Center());
                game.Run(kPopUpSeconds);
            }
        }
    }
};

struct Leaving {};

TEST(Newcomer, WhoeverQuitsInAnyFrameUpToTheGiftStillGetsItOnceAndATeam) {
    bool giftWasOpened = false;
    for (int lastFrame = 0; !giftWasOpened && !HasFailure(); ++lastFrame) {
        SCOPED_TRACE(fmt::format("quitting after frame {}", lastFrame));
        NewPlayer player;
        int frame = 0;
        // The count passes lastFrame after one throw, so the same hook lets the second session run
        // through. With lastFrame 2, two steps run, the third call throws, and frame stands at 3.
        player.game.beforeStep.Add([&] {
            if (frame++ == lastFrame) throw Leaving();
        });
        ASSERT_THROW(player.GetATeam(), Leaving);
        giftWasOpened = player.game.IsShown("OpenEggPanel");
        player.game.Quit();
        player.GetATeam();
        player.ExpectTheWholeGiftOnce();
    }
}

}  // namespace
}  // namespace quorix
