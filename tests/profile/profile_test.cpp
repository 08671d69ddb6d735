/*
 * Checks the player's name, rank icon and match figures as the badge and the profile panel show
 * them, and compares names with what the server stored. Open and Rename drive the panel by widget
 * path, and Figures reads its three numbers as text. The badge fetches its score by itself,
 * whereas the panel's figures stay at placeholders until the ranking has been visited.
 */
#include "arena/ladder_test.h"
#include "data/rules/game_data.h"
#include "engine/core/resources.h"
#include "hall/profile/user_info_panel.h"
#include "server/rivals.h"

namespace quorix {
namespace {

using testing::ElementsAre;

class Profile : public LadderTest {
protected:
    Profile() : LadderTest(GameDriver::Rivals::Practice) {}

    void Open() { game.Press("MainScenePanel/UserInfoBtn"); }
    void Rename(const std::string& name) {
        game.Press("UserInfoPanel/Rename");
        game.Type("NameInput", name);
        game.Press("UserInfoPanel/Confirm");
    }
    std::vector<std::string> Figures() const {
        return {game.TextOf("UserInfoPanel/Score"), game.TextOf("UserInfoPanel/Matches"),
                game.TextOf("UserInfoPanel/WinRate")};
    }
};

TEST(NickNameRule, AllowsUpToSevenIdeographsLettersDigitsAndDashes) {
    // The limit counts characters, not bytes: seven ideographs take 21 bytes in UTF-8. The last
    // name holds both ends of the accepted ideograph range.
    for (const char* name : {"勇者", "Ab_3-x", "1234567", "一二三四五六七", "\u4e00\u9fa5"}) {
        EXPECT_TRUE(UserInfoPanel::RegularName(name)) << name;
    }
    // U+4DFF and U+9FA6 lie one step outside that range. The last two strings are broken UTF-8: a
    // three-byte character cut short, and a lead byte followed by ASCII.
    for (const char* name : {"", "12345678", "一二三四五六七八", "a b", "名字!", "名字！", "<b>", "a\n", "é",
                             "\u4dff", "\u9fa6", "😀", "\xE5\x8B", "\xE5<>"}) {
        EXPECT_FALSE(UserInfoPanel::RegularName(name)) << name;
    }
}

TEST_F(Profile, ANewPlayersNameSurvivesEveryRestart) {
    game.StartAsNewPlayer();
    EXPECT_EQ(game.TextOf("Badge"), "游 客");

    Open();
    game.Press("UserInfoPanel/Rename");
    game.Type("NameInput", "勇者小明");
    game.PressKey(Key::Enter);
    EXPECT_FALSE(game.IsShown("RenameDialog"));
    EXPECT_EQ(game.TextOf("UserInfoPanel/NickName"), "勇者小明");
    EXPECT_EQ(game.TextOf("Badge"), "勇者小明");
    EXPECT_EQ(game.Stored(save_key::kDefaultNickName), "1");

    // The second restart loads what the first one left behind, so a default name written during
    // startup would show up here.
    for (int restarts = 0; restarts < 2; ++restarts) {
        game.Restart();
        EXPECT_EQ(game.TextOf("Badge"), "勇者小明");
        EXPECT_EQ(game.Stored().profile.NickName, "勇者小明");
    }
}

TEST_F(Profile, ARefusedOrCancelledNameChangesNothing) {
    game.SignIn(PlayerWith("阿狸", {1}));
    Open();
    Rename("名字!");
    game.Run(0.5f);
    EXPECT_TRUE(game.Sees("长度不能超过7"));
    game.Press("DialogPanel/Confirm");
    game.Step(2);
    // After the refusal the input keeps the text for correction; cancelling and opening it again
    // drops it.
    EXPECT_EQ(game.TextOf("NameInput"), "名字!");
    game.Snapshot("rename");

    game.Press("UserInfoPanel/Cancel");
    game.Press("UserInfoPanel/Rename");
    EXPECT_FALSE(game.Sees("名字!"));
    EXPECT_EQ(game.TextOf("Badge"), "阿狸");
    EXPECT_EQ(game.Stored().profile.NickName, "阿狸");
}

TEST_F(Profile, TheBadgeAsksForTheScoreAndTheRecordFollowsTheRanking) {
    const auto rivals = server::ReadRivals(Resources::FullPath(server::kRivalsAsset));
    const server::Rival me = std::ranges::max(rivals, {}, &server::Rival::score);
    const std::string icon = "UI/rank_" + std::to_string(GameData::FromRankScoreGetHead(me.score) + 1);
    // UI/rank_1 is also the icon shown without a score, so a best rival of that rank would let the
    // icon checks pass with nothing fetched.
    ASSERT_NE(icon, "UI/rank_1");
    // With this device identifier the ranking treats the player as that rival, which is why the
    // rival's own numbers are expected below.
    game.device.identifier = me.device;
    game.SignIn(PlayerWith("一二三四五六七", {1}));
    game.Step(2);
    EXPECT_TRUE(Shows("Badge/RankIcon", icon));
    game.Snapshot("badge");

    Open();
    EXPECT_THAT(Figures(), ElementsAre("--", "0", "0%"));
    EXPECT_TRUE(Shows("UserInfoPanel/Head", "UI/rank_1"));
    game.Press("UserInfoPanel/Close");

    game.Press("MainScenePanel/Rank");
    game.RunUntil([] { return GameData::RankSelfInfos() != nullptr; });
    game.Run(1);
    game.Press("RankPanel/Back");
    Open();
    game.Run(0.5f);
    game.Snapshot("profile");
    const int matches = me.wins + me.losses;
    // The win rate is cut to a whole percent by integer division: 2 wins in 3 matches give 200 / 3
    // = 66%.
    EXPECT_THAT(Figures(), ElementsAre(std::to_string(me.score), std::to_string(matches) + " 场",
                                       std::to_string(me.wins * 100 / matches) + "%"));
    EXPECT_TRUE(Shows("UserInfoPanel/Head", icon));

    // When the score request fails after the restart, the badge falls back to the lowest icon
    // instead of keeping the earlier one.
    game.server.Break(Fault::Error, {"GetRankInfoByTime"});
    game.Restart();
    game.Step(2);
    EXPECT_TRUE(Shows("Badge/RankIcon", "UI/rank_1"));
}

}  // namespace
}  // namespace quorix
