/*
 * Plays one new player's first session from launch to the second stage, then restarts and checks
 * that nothing was lost. The steps depend on each other: the gift's eggs supply the cards, the
 * cards make up the team, and the team wins the battle that unlocks stage 2. What the screen and
 * the save hold is recorded just before the restart and compared afterwards.
 */
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

using testing::SizeIs;
using FirstSession = HallFixture;

TEST_F(FirstSession, GoesFromTheGiftToTheSecondStageAndIsAllThereAfterARestart) {
    game.Launch();
    game.RunUntilShown("LoginPanel");
    game.Run(1);
    game.RunUntilShown("BigGiftBagPanel");
    game.Run(1);
    game.Snapshot("gift");
    EXPECT_THAT(game.FindAll("BigGiftBagPanel/Egg"), SizeIs(10));

    game.Press("BigGiftBagPanel/Get");
    const int revealed = WatchReveal();
    EXPECT_GT(revealed, 0);
    // Each revealed card is marked as new in the list, while repeated kinds among the ten appear
    // only there.
    EXPECT_THAT(game.FindAll("OpenEggMonster/IconNew"), SizeIs(revealed));
    EXPECT_THAT(game.FindAll("OpenEggMonster"), SizeIs(10));
    game.Press("OpenEggPanel/Close");
    game.ReadGuide();
    EXPECT_EQ(game.TextOf("MainScenePanel/Box"), "10/50");

    game.Press("MenuPanel/Party");
    game.Press("CardPartyPanel/AutoTeam");
    game.Press("CardPartyPanel/Back");
    const auto team = GameData::GetCurrentTeamIndexInfos();
    EXPECT_THAT(team, testing::Each(testing::Gt(0)));

    game.Press("MenuPanel/Battle");
    game.RunUntilShown("GameOverWinPanel", 300);
    game.Run(2);
    game.Press("GameOverWinPanel/BackBtnLevel");
    game.Run(1);
    EXPECT_THAT(game.TextOf("MainScenePanel/Stage"), testing::StartsWith("第2话"));

    // Gold and egg counts are drawn as sprites, so they are read digit by digit and added to the
    // texts.
    const auto whatIsShown = [this] {
        std::vector<std::string> shown = game.Texts("MainScenePanel");
        shown.push_back(DigitsOf(game.Find("MainScenePanel/Gold/Digits")));
        for (const GameObject* slot : EggSlots()) shown.push_back(slot->Name() + DigitsOf(slot));
        return shown;
    };
    // Keyed by card ID, so a different order after loading does not count as a difference.
    const auto cardsOwned = [] {
        std::map<int, std::array<int, 3>> cards;
        for (const CardPtr& card : SaveData::Cards().GetInfos().InfosList) {
            cards[card->ID] = {card->MID, card->GetLevel(), card->exp};
        }
        return cards;
    };
    const auto shownBefore = whatIsShown();
    const auto cardsBefore = cardsOwned();

    game.Restart();
    EXPECT_FALSE(game.IsShown("BigGiftBagPanel"));
    EXPECT_EQ(whatIsShown(), shownBefore);
    EXPECT_EQ(cardsOwned(), cardsBefore);
    EXPECT_EQ(GameData::GetCurrentTeamIndexInfos(), team);
    EXPECT_EQ(SaveData::Profile().HighestLevel, 2);
}

}  // namespace
}  // namespace quorix
