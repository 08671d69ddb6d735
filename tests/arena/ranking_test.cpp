/*
 * Plays the game against a test server and checks what the ranking screen loads and shows. A test
 * fills the ladder through Enter() or starts with practice rivals, signs in, opens the screen,
 * lets frames run and compares Ranks() or DetailKinds() with what it expects. Server faults hold
 * or drop chosen calls, which fixes the order of the replies. A fault has to be set before the
 * frames that send its request, and a held call stays out until Mend().
 */
#include <numeric>

#include "arena/ladder_test.h"
#include "data/rules/game_data.h"
#include "engine/ui/text.h"
#include "hall/ranking/rank_item.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const CallPattern kPages{"GetRankInfoByRank"};
// A hundred rows in pages of seven take 14 full pages (98 rows) and a fifteenth with the last two.
constexpr int kPageCount = 15;
constexpr int kPageSize = 7;

std::vector<int> RanksUpTo(int last) {
    std::vector<int> ranks(last);
    std::iota(ranks.begin(), ranks.end(), 1);
    return ranks;
}

class Ranking : public LadderTest {
protected:
    using LadderTest::LadderTest;

    void Open() { game.Press("MainScenePanel/Rank"); }
    std::vector<GameObject*> Rows() const { return game.Find("RankPanel/Content")->Children(); }
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const GameObject* row : Rows()) {
            // std::stoi throws on text that does not begin with a number, so a row without a
            // proper rank fails the test.
            ranks.push_back(std::stoi(row->FindBelow("Rank")->GetComponent<Text>()->GetText()));
        }
        return ranks;
    }
    // `row` is a position from 0, not a rank: with ranks 1, 2 and 16 listed, 2 opens rank 16. A
    // position past the end throws.
    void OpenDetail(size_t row) { game.Press(Rows().at(row)->FindBelow("Detail")); }
    void CloseDetail() {
        // A fixed time passes here instead of a wait for the team, so a detail can be closed while
        // its reply is still held.
        game.Run(0.4f);
        game.Press("ArenaDetailPanel/Close");
    }
    std::vector<int> DetailKinds() const { return KindsOn("ArenaDetailPanel/Own"); }

    /// Turns the wheel until the list stops growing.
    void ScrollToTheEnd() {
        constexpr float kNotches = 200;
        // One second without a new row ends the loop. An empty list ends it at once, since
        // `before` starts at 0, so callers let the first rows appear beforehand.
        for (size_t before = 0; before != Rows().size();) {
            before = Rows().size();
            game.Scroll("RankPanel/List", kNotches);
            game.Run(1);
        }
    }
};

// Practice rivals fill the ladder to a hundred rows, enough for the list to need many pages.
class FullRanking : public Ranking {
protected:
    FullRanking() : Ranking(GameDriver::Rivals::Practice) {
        game.SignIn(PlayerWith("我", {1}));
        game.Run(1);
    }

    /// Opens the screen and lets exactly one page arrive; the request for the second hangs.
    void OpenAndHoldSecondPage() {
        // Holding the first request too gives a fixed point at which to set the fault for the
        // second. No frame runs between Mend() and the next Break(), so the screen cannot have
        // asked for page two before its hold is in place.
        game.server.Break(Fault::Hold, kPages, 1);
        Open();
        game.server.WaitUntilHeld();
        game.server.Mend();
        ASSERT_TRUE(WorkerRegistry::WaitForAllThreads(60));
        game.server.Break(Fault::Hold, kPages, 1);
        game.Run(1);
        game.server.WaitUntilHeld();
        ASSERT_EQ(Ranks(), RanksUpTo(kPageSize));
    }
};

TEST_F(FullRanking, ScrollsThroughAHundredRowsAndThenAsksForNoMore) {
    Open();
    game.Run(0.3f);
    EXPECT_THAT(Rows(), SizeIs(testing::AllOf(testing::Ge(2u), testing::Le(4u)))) << "rows come one by one";
    ScrollToTheEnd();
    EXPECT_EQ(Ranks(), RanksUpTo(100));
    EXPECT_THAT(game.server.Calls(kPages), SizeIs(kPageCount));

    OpenDetail(99);
    game.Run(1);
    EXPECT_EQ(GameData::RankDetailInstance->RankInfoInstance.rank, "100");
    EXPECT_NE(DetailKinds(), kNoCards);
}

TEST_F(FullRanking, OnceTheViewIsFullAPageIsFetchedOnlyAtTheEnd) {
    OpenAndHoldSecondPage();
    game.server.Mend();
    // Slow frames stand in for a slow server: few of them pass before the view is full.
    game.frameSeconds = 0.1f;
    game.Run(10);
    const size_t loaded = Rows().size();
    EXPECT_LT(loaded, 50u);
    // Each call so far has brought its seven rows: 21 rows would mean three calls, and a fourth
    // would be a page fetched ahead of need.
    EXPECT_THAT(game.server.Calls(kPages), SizeIs(loaded / kPageSize));

    ScrollToTheEnd();
    EXPECT_EQ(Ranks(), RanksUpTo(100));
}

TEST_F(FullRanking, ARefreshIsLimitedAndDropsThePageStillOnItsWay) {
    OpenAndHoldSecondPage();
    game.Press("Refresh");
    game.Run(0.5f);
    EXPECT_TRUE(game.Sees("刷新失败,刷新次数过于频繁，请稍后再试."));
    game.PressText("关闭");
    // Waits out the refresh limit. The refused refresh has kept the old list, and page two is
    // still held, so seven rows remain.
    game.Run(4);
    EXPECT_THAT(Rows(), SizeIs(kPageSize));

    game.Press("Refresh");
    // An accepted refresh empties the list at once; at most one new row may already have come.
    EXPECT_LT(Rows().size(), 2u);
    StepUntil([this] { return Rows().size() >= 3; });
    // Lets the old page two go while the new list is growing. If it were still added, ranks 8 to
    // 14 would turn up twice or out of place.
    game.server.Mend();
    ScrollToTheEnd();
    EXPECT_EQ(Ranks(), RanksUpTo(100));
}

TEST_F(FullRanking, AReopeningShowsNothingOfTheEarlierLoad) {
    game.server.Break(Fault::Hold, kPages, 1);
    Open();
    game.server.WaitUntilHeld();
    game.Press("RankPanel/Back");
    Open();
    game.Run(1);
    EXPECT_THAT(Rows(), IsEmpty());
    game.server.Mend();
    game.Run(0.5f);

    // Rows are waiting now.
    game.Press("RankPanel/Back");
    Open();
    // Rows carried over from the earlier visit would repeat ranks, and the comparison with 1 to
    // 100 would fail.
    game.Run(0.5f);
    ScrollToTheEnd();
    EXPECT_EQ(Ranks(), RanksUpTo(100));
}

TEST_F(FullRanking, AFailedPageEndsTheListUntilARefresh) {
    OpenAndHoldSecondPage();
    game.server.Mend();
    // Page two was sent before this fault and arrives once mended, so the drop hits page three and
    // the list ends at 14 rows.
    game.server.Break(Fault::DropBefore, kPages, 1);
    ScrollToTheEnd();
    EXPECT_EQ(Ranks(), RanksUpTo(2 * kPageSize));

    game.Run(5);
    game.Press("Refresh");
    game.Run(0.5f);
    ScrollToTheEnd();
    EXPECT_EQ(Ranks(), RanksUpTo(100));
}

TEST_F(Ranking, MalformedEntriesAreSkippedEvenAWholePageOfThem) {
    for (int rank = 1; rank <= 16; ++rank) {
        const std::string device = "player" + std::to_string(rank);
        Enter(device, PlayerWith(device, {rank}));
        // Has to follow Enter(), which stores a sound profile first. With pages of seven, ranks 1
        // to 7 keep two good rows, 8 to 14 none, and the third page holds rank 16, so an empty
        // page must not end the list.
        if (rank >= 3 && rank <= 15) game.server.Store(device, save_key::kProfile, "[broken");
    }
    game.SignIn(PlayerWith("我", {1}));
    Open();
    game.Run(1);
    // Skipped entries keep their places: the third row shows 16, not 3.
    EXPECT_THAT(Ranks(), ElementsAre(1, 2, 16));
    OpenDetail(2);
    game.Run(1);
    EXPECT_THAT(DetailKinds(), ElementsAre(16, 0, 0, 0, 0, 0));
}

TEST_F(Ranking, ThePlaceholderGivesWayToTheOwnRowAfterAVisitToTheArena) {
    Enter("other", PlayerWith("阿狸", {3}));
    game.SignIn(PlayerWith("我", {1, 0, 2}));
    Open();
    game.Run(0.5f);
    EXPECT_EQ(game.TextOf("RankSelfItemTip"), "我");

    game.Press("RankPanel/Back");
    game.Press("MainScenePanel/Arena");
    game.Press("ArenaPanel/Back");
    Open();
    game.Run(0.5f);
    EXPECT_FALSE(game.Sees("未上榜"));
    // The visit to the arena alone, without a fight, puts the player on the ladder with 1600
    // points.
    EXPECT_THAT(game.Texts("RankSelfItem"), ElementsAre("我", "1600", "游戏总场次: 0", "胜率: 0"));
    game.Press("RankSelfItem/Detail");
    game.Run(1);
    EXPECT_THAT(DetailKinds(), ElementsAre(1, 0, 2, 0, 0, 0));
}

TEST_F(Ranking, ALateOrMalformedTeamNeverShowsInADetail) {
    Enter("slow", PlayerWith("慢", {3, 4, 5}));
    Enter("quick", PlayerWith("快", {0, 9}));
    Enter("broken", PlayerWith("坏", {7}));
    game.server.Store("broken", save_key::kTeam, R"({"TeamData":5})");
    game.SignIn(PlayerWith("我", {1}));
    Open();
    game.Run(1);

    // Only one read is held: the first row's team hangs while the second row's gets through.
    game.server.Break(Fault::Hold, Reads(save_key::kTeam), 1);
    OpenDetail(0);
    CloseDetail();
    OpenDetail(1);
    StepUntil([this] { return DetailKinds() != kNoCards; });
    // The slow team's 3, 4, 5 arrive now, with another player's detail open, and must not replace
    // 0, 9.
    game.server.Mend();
    game.Run(1);
    EXPECT_THAT(DetailKinds(), ElementsAre(0, 9, 0, 0, 0, 0));

    CloseDetail();
    OpenDetail(2);
    game.Run(1);
    // Empty slots also show that the previous player's cards were cleared.
    EXPECT_EQ(DetailKinds(), kNoCards);
}

TEST_F(Ranking, NamesArePlainTextCutToFit) {
    const std::string name = "<color=#FF0000>很长很长很长很长很长很长很长很长很长</color>";
    Enter("other", PlayerWith(name, {3}));
    game.SignIn(PlayerWith("我", {1}));
    const auto expectPlainAndCut = [&](const std::string& path) {
        Text* text = game.Get<Text>(path);
        EXPECT_EQ(text->GetText(), name);
        const auto& glyphs = text->Typeset()->glyphs;
        // A first glyph of '<' shows the tag was drawn as text and not read as markup; the
        // ellipsis at the end shows the cut. The stored text itself stays whole.
        EXPECT_EQ(glyphs.front().character, U'<');
        EXPECT_EQ(glyphs.back().character, U'…');
    };
    Open();
    game.Run(0.5f);
    expectPlainAndCut("RankItem/NickName");
    game.Press("RankPanel/Back");
    game.Press("MainScenePanel/Arena");
    game.Run(2);
    expectPlainAndCut("Opponent/NickName");
}

TEST_F(Ranking, ARowDrawsItsFigures) {
    // The last two figures are wins and losses: 1 and 2 give 1/3, shown as 33%, and 1 and 7 give
    // 12.5%, shown as 13%.
    struct Case {
        MyRankInfo figures;
        const char* showcase;
        const char* winRate;
        const char* head;
        unsigned color;
        int shownKind;
    };
    // The scores sit on both sides of a step: 3000 and 2999 differ in head, as do 1900 and 1899.
    // Showcase kinds 0, 9999 and "?" fall back to kind 1, and no games or an unreadable count give
    // a rate of 0.
    const Case cases[] = {{{"1", "3000", "1", "2"}, "12", "胜率: 33%", "UI/rank_6", 0xFFBB00, 12},
                          {{"2", "2999", "1", "7"}, "0", "胜率: 13%", "UI/rank_5", 0x04E500, 1},
                          {{"3", "1900", "2", "1"}, "30", "胜率: 67%", "UI/rank_2", 0x04E5FF, 30},
                          {{"4", "1899", "0", "0"}, "9999", "胜率: 0", "UI/rank_1", 0xA9A9A9, 1},
                          {{"?", "?", "1", "?"}, "?", "胜率: 0", "UI/rank_1", 0xA9A9A9, 1}};
    game.SignIn(PlayerWith("我", {1}));
    RankItem* row = game.Show("Prefabs/Other/GameObj/RankPanel/RankItem")->GetComponent<RankItem>();
    // One row serves all cases, so InitInfo() must also overwrite what the case before left
    // behind.
    for (const Case& item : cases) {
        SCOPED_TRACE(item.figures.rank);
        row->InitInfo(
            std::make_shared<RankInfos>(std::nullopt, UserInfo(), std::nullopt, item.figures, item.showcase));
        EXPECT_EQ(game.TextOf("RankItem/WinRate"), item.winRate);
        EXPECT_TRUE(Shows("RankItem/Head", item.head));
        EXPECT_EQ(game.Get<Image>("RankItem/RankBg")->GetColor(), Color::Hex(item.color));
        const std::string portrait = Account().AddCard(item.shownKind)->BaseInfo()->resPath;
        EXPECT_TRUE(Shows("RankItem/Showcase", "Monster/" + portrait));
    }
}

}  // namespace
}  // namespace quorix
