/*
 * Plays the hall's beginner guide in a simulated game and checks its titles, its blocked menu
 * buttons, its spotlight and what a restart keeps. The first test reaches the guide through the
 * gift and egg panels, while the next three sign in with guideDone cleared and meet it directly. A
 * page turn takes game time, so TurnPage runs two fade lengths before the next title is read.
 */
#include "framework/tools/bool_prefs.h"
#include "hall/hall_fixture.h"

namespace quorix {
namespace {

class NoviceGuide : public HallFixture {
protected:
    static constexpr float kFade = 0.3f;

    std::string Title() const { return game.TextOf("HallGuide/Content"); }
    void TurnPage() {
        game.Press("HallGuide/Page");
        game.Run(2 * kFade);
    }
};

TEST_F(NoviceGuide, FollowsTheStarterGiftAndRunsOnce) {
    game.SignIn();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("HallGuide/Content"));
    game.Press("BigGiftBagPanel/Get");
    WatchReveal();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("HallGuide/Content"));
    game.Press("OpenEggPanel/Close");
    game.Run(kFade);

    // Order matters here: each title is compared before TurnPage moves on, and both menu buttons
    // must stay blocked on all five pages.
    for (const char* title : {"孵化怪物蛋", "组建队伍", "长按看详情", "安排技能顺序", "出发战斗"}) {
        EXPECT_EQ(Title(), title);
        EXPECT_FALSE(game.CanPress("MenuPanel/Party"));
        EXPECT_FALSE(game.CanPress("MenuPanel/Battle"));
        game.Snapshot("guide_" + game.Find("HallGuide/Page")->Parent()->Name());
        TurnPage();
    }
    EXPECT_TRUE(game.Sees("引导结束"));
    EXPECT_TRUE(game.CanPress("MenuPanel/Battle"));

    game.Restart();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("HallGuide/Content"));
    EXPECT_FALSE(game.Sees("引导结束"));
}

TEST_F(NoviceGuide, HastyTapsSkipNoPageAndLeavingHalfwayStartsOver) {
    me.guideDone = false;
    game.SignIn(me);
    game.Run(1);
    const std::string first = Title();
    const Vec2 page = game.PointOn("HallGuide/Page");

    // Three taps turn one page only: the second lands while the first page fades out, the third as
    // soon as the Team page appears, so the second title is still up.
    game.PressAt(page);
    game.PressAt(page);
    game.RunUntilShown("HallGuide/Team");
    game.PressAt(page);
    game.Run(1);
    EXPECT_EQ(Title(), "组建队伍");

    game.Restart();
    game.Run(1);
    EXPECT_EQ(Title(), first);
}

TEST_F(NoviceGuide, NoTapFallsThroughTheSpotlightWhileAPageFades) {
    me.guideDone = false;
    game.SignIn(me);
    game.RunUntilShown("HallGuide/Page");
    const Vec2 party = game.Find("MenuPanel/Party")->WorldRect().Center();
    // The limit of 1000 taps ends the loop if the guide gets stuck; the check after it then fails.
    for (int taps = 0; taps < 1000 && !game.IsShown("HallGuide/Battle"); ++taps) {
        game.PressAt(party);
        ASSERT_FALSE(game.IsShown("CardPartyPanel"));
    }
    EXPECT_TRUE(game.IsShown("HallGuide/Battle"));
}

TEST_F(NoviceGuide, TheSpotlightShowsWhatThePageSpeaksOf) {
    me.guideDone = false;
    game.SignIn(me);
    game.Run(1);
    // Pages two to four all speak of the party button, hence its three entries in a row.
    for (const char* subject : {"MainScenePanel/EggGrid", "MenuPanel/Party", "MenuPanel/Party",
                                "MenuPanel/Party", "MenuPanel/Battle"}) {
        const Rect hole = game.Find("HallGuide/Hole")->WorldRect();
        EXPECT_TRUE(hole.Contains(game.Find(subject)->WorldRect().Center())) << Title();
        TurnPage();
    }
}

TEST_F(NoviceGuide, OneWithoutStepsEndsAtOnce) {
    game.Boot();
    game.ShowXml(R"(<NoviceGuidePanel name="Empty" GuideKey="Empty" Content="Overlay">
                      <Image name="Overlay" size="100"/>
                    </NoviceGuidePanel>)");
    EXPECT_FALSE(game.IsShown("Empty/Overlay"));
    // The fallback is true, so false can only come from a value the ended guide has stored under
    // its GuideKey.
    EXPECT_FALSE(BoolPrefs::GetBool("Empty", true));
}

}  // namespace
}  // namespace quorix
