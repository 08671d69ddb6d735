/*
 * Plays the arena through its screens against a test server: the search, the choice of team, the
 * battle, the ranking and the daily limit. Tests put other players on the server with Enter, sign
 * in and press buttons, then compare the screen with the stored data and the recorded calls.
 * Several of them damage, hold or change the server's answers to see that a search recovers and
 * that a running battle keeps its opponent. Time passes only as the driver runs frames, so the
 * waits in seconds are part of what is checked.
 */
#include "arena/ladder_test.h"
#include "data/rules/game_data.h"
#include "engine/ui/text.h"
#include "net/client/greeter_client.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Matches the first kind of search only; asking for a different opponent is recorded as
// FindOtherEnemy.
const CallPattern kSearches{"FindEnemy"};
constexpr int kUnknownKind = 9999;
constexpr int kChampionLevel = 60;
constexpr std::time_t kDay = 24 * 60 * 60;

class Arena : public LadderTest {
protected:
    void Open() { game.Press("MainScenePanel/Arena"); }
    // The matching label disappears when an opponent has been found, so its absence serves as the
    // signal.
    void AwaitOpponent() {
        game.RunUntil([this] { return !game.IsShown("ArenaPanel/Matching"); });
    }
    void OpenAndMatch() {
        Open();
        AwaitOpponent();
    }
    std::string OpponentName() const { return game.Get<Text>("Opponent/NickName")->GetText(); }

    // Uses frames of 0.1 seconds, so that even a battle of 600 seconds needs about 6000 of them.
    // The normal frame length returns before the last second, in which the result panel settles.
    void RunToResult(const std::string& resultPanel) {
        constexpr float kLongestBattle = 600;
        game.frameSeconds = 0.1f;
        game.RunUntilShown(resultPanel, kLongestBattle);
        game.frameSeconds = UiDriver::kFrame;
        game.Run(1);
    }

    // The game quits under its old identifier first. The next sign-in then belongs to another
    // player on the same server.
    void SwitchTo(const std::string& device) {
        game.Quit();
        game.device.identifier = device;
    }
};

TEST_F(Arena, ShowsTheOpponentAndFindsAnotherOnRequest) {
    Enter("first", PlayerWith("阿狸", {3, 0, 5, 0, 0, 8}));
    game.SignIn(PlayerWith("我", {1, 2}));
    Open();
    EXPECT_EQ(game.TextOf("Daily/Count"), "0/10");
    EXPECT_EQ(game.TextOf("Matching"), "匹配中.");
    game.Run(1.2f);
    // The label has grown from one dot to three after 1.2 seconds, and the rival's tiles must
    // still be empty.
    EXPECT_EQ(game.TextOf("Matching"), "匹配中...");
    EXPECT_EQ(KindsOn("Rival"), kNoCards);

    game.Run(0.5f);
    EXPECT_FALSE(game.IsShown("Matching"));
    EXPECT_EQ(OpponentName(), "阿狸");
    EXPECT_EQ(game.TextOf("Opponent/Score"), "1600");
    EXPECT_TRUE(Shows("ArenaPanel/RankIcon", "UI/rank_1"));
    // Zeros stand for empty places, so the cards must keep their positions and not close up.
    EXPECT_THAT(KindsOn("Rival"), ElementsAre(3, 0, 5, 0, 0, 8));

    Enter("second", PlayerWith("未改名", {9}));
    // With this stored "0" the panel is expected to show "游 客" and not the name in the profile.
    game.server.Store("second", save_key::kDefaultNickName, "0");
    game.Press("Change");
    // The old opponent must be cleared at once, before the new search has an answer.
    EXPECT_EQ(OpponentName(), "");
    EXPECT_TRUE(Shows("ArenaPanel/RankIcon", "UI/rank_none"));
    EXPECT_EQ(KindsOn("Rival"), kNoCards);
    AwaitOpponent();
    EXPECT_EQ(OpponentName(), "游 客");
    EXPECT_THAT(KindsOn("Rival"), ElementsAre(9, 0, 0, 0, 0, 0));
    EXPECT_THAT(game.server.Calls(kSearches), SizeIs(1));
    EXPECT_THAT(game.server.Calls({"FindOtherEnemy"}), SizeIs(1));
}

TEST_F(Arena, TheChosenTeamIsSavedAndAnEmptyOneCannotFight) {
    Enter("other", PlayerWith("阿狸", {3}));
    Account me = PlayerWith("我", {1, 2});
    // The second team gets an empty first place and card 7 in the next, which must appear as 0, 7
    // and be stored at index 1.
    me.SetTeam(1, {nullptr, me.AddCard(7)});
    game.SignIn(me);
    OpenAndMatch();

    game.Press("Team二");
    EXPECT_EQ(game.TextOf("TeamTitle"), "队伍二");
    EXPECT_THAT(KindsOn("ArenaPanel/Own"), ElementsAre(0, 7, 0, 0, 0, 0));
    EXPECT_EQ(ReadTeam(*game.Stored(save_key::kTeam))->TeamData[1]->MID, 7);
    // Forgets the write of the first press, so the empty list below shows that choosing the same
    // team again saves nothing.
    game.server.ForgetCalls();
    game.Press("Team二");
    EXPECT_THAT(game.server.Calls(Writes(save_key::kTeam)), IsEmpty());

    game.Press("Team三");
    game.Press("Fight");
    game.RunUntilSeen("开战失败，请先正确选择您的出战阵容");
    game.Run(0.5f);
    game.PressText("关闭");
    // A refused fight must not use up one of the daily matches.
    EXPECT_EQ(game.Stored().profile.arenaTimes, 0);

    game.Press("ArenaPanel/Back");
    Open();
    // Team three was chosen last, yet the reopened panel shows cards 1 and 2 of the first team.
    EXPECT_THAT(KindsOn("ArenaPanel/Own"), ElementsAre(1, 2, 0, 0, 0, 0));
}

TEST_F(Arena, HoldingATileOpensItsDetailsReadOnly) {
    Enter("other", PlayerWith("阿狸", {3}));
    game.SignIn(PlayerWith("我", {1}));
    OpenAndMatch();
    // A hold of 0.4 seconds is too short and one of 0.6 is enough, so the two calls enclose the
    // threshold.
    game.Hold("Rival/ArenaCardMonster", 0.4f);
    EXPECT_FALSE(GameData::openMonsterCardDetailInfo);

    game.Hold("Rival/ArenaCardMonster", 0.6f);
    EXPECT_TRUE(game.IsShown("CardDetailsPanel"));
    // Compares with the opponent's own entry, so the details must show that very card and not one
    // of the player's.
    EXPECT_EQ(GameData::openMonsterCardDetailInfo, GameData::ArenaUserMonsterInfos[0]);
    EXPECT_TRUE(game.IsShown("CardDetailsPanel/Order"));
    EXPECT_FALSE(game.IsShown("CardDetailsPanel/Controls"));
    game.Press("CardDetailsPanel/Back");
}

// The failure notice must come between 4.8 and 8.8 seconds, after six searches. Declining it stops
// the search, and the count stays at six. Pressing Fight without an opponent offers the search
// again, and accepting that finds the player who has arrived meanwhile.
TEST_F(Arena, SixMissesOfferANewSearch) {
    game.SignIn(PlayerWith("我", {1}));
    Open();
    game.Run(4.8f);
    EXPECT_FALSE(game.Sees("匹配失败"));
    game.Run(4);
    EXPECT_TRUE(game.Sees("当前玩家过少，请稍后再尝试!"));
    EXPECT_THAT(game.server.Calls(kSearches), SizeIs(6));

    game.PressText("否");
    game.Run(3);
    EXPECT_FALSE(game.Sees("匹配"));
    EXPECT_THAT(game.server.Calls(kSearches), SizeIs(6));

    Enter("other", PlayerWith("阿狸", {3}));
    game.Press("Fight");
    game.Run(0.5f);
    EXPECT_TRUE(game.Sees("当前未匹配到玩家，请稍后再尝试!"));
    game.PressText("是");
    AwaitOpponent();
    EXPECT_EQ(OpponentName(), "阿狸");
}

TEST_F(Arena, AMalformedReplyIsAMissAndTheSearchGoesOn) {
    game.SignIn(PlayerWith("我", {1}));
    // A truncated text, an object without its fields and a number where ALT should be a list. Each
    // is valid or broken at a different depth, and each must count as a miss.
    const std::pair<const char*, const char*> damages[] = {
        {save_key::kProfile, "{\"NickName\":"},
        {save_key::kProfile, "{}"},
        {save_key::kTeam, R"({"TeamData":[{"MID":3,"ID":1,"LV":1,"ALT":7}]})"}};
    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(text);
        // Entering the player anew on each round replaces the damage of the previous one, so a
        // single value is broken at a time.
        Enter("other", PlayerWith("阿狸", {3}));
        game.server.Store("other", key, text);
        game.server.ForgetCalls();
        Open();
        game.Run(2.5f);
        EXPECT_TRUE(game.IsShown("Matching"));
        // Three searches in 2.5 seconds show that a bad reply leads to a repeat and does not end
        // the matching.
        EXPECT_THAT(game.server.Calls(kSearches), SizeIs(3));

        // Restores whole data while the search is still running, which must then succeed without
        // another press.
        Enter("other", PlayerWith("阿狸", {3}));
        AwaitOpponent();
        EXPECT_EQ(OpponentName(), "阿狸");
        game.Press("ArenaPanel/Back");
    }
}

TEST_F(Arena, ACardOfAnUnknownKindIsABlankTileThatNeitherOpensNorFights) {
    Account other = PlayerWith("阿狸", {3});
    // Changes the kind after the account is built, so the rest of the card stays ordinary.
    other.cards[0]->MID = kUnknownKind;
    Enter("other", other);
    game.SignIn(PlayerWith("我", {1}));
    OpenAndMatch();

    EXPECT_THAT(KindsOn("Rival"), ElementsAre(kUnknownKind, 0, 0, 0, 0, 0));
    EXPECT_FALSE(game.Get<Image>("Rival/Portrait")->IsEnabled());
    // Nothing is pressed to close a details panel, so the following press on Fight relies on none
    // having opened.
    game.Hold("Rival/ArenaCardMonster", 1);
    game.Press("Fight");
    game.RunUntilSeen("当前未匹配到玩家");
}

TEST_F(Arena, ACardWithAbsurdValuesCanStillBeViewedAndFought) {
    Enter("other", PlayerWith("阿狸", {3}));
    // Numbers at the limits of a 32-bit integer would overflow in careless arithmetic. The cards
    // with a negative ID or MID must be dropped, which leaves kinds 3 and 4 on the tiles.
    game.server.Store("other", save_key::kTeam, R"({"TeamData":[
        {"ID":1,"MID":3,"LV":5,"exp":-9,"SK1_LV":999,"SK2_LV":-4,"SK3_EXP":2147483647,"SP_RM":2147483647,
         "ALT":["","junk","99999","-1"],"ALT_STATE":["?"]},
        {"ID":1,"MID":4,"LV":2147483647,"exp":2147483647,"HP_RM":-2147483648,"ATK_RM":-2147483648},
        {"ID":-1,"MID":5,"LV":1}, {"ID":2,"MID":-6}]})");
    // Three cards at level 60 make the player strong enough for the expected win.
    game.SignIn(PlayerWith("我", {124, 125, 126}, kChampionLevel));
    OpenAndMatch();
    EXPECT_THAT(KindsOn("Rival"), ElementsAre(3, 4, 0, 0, 0, 0));
    for (GameObject* tile : game.FindAll("Rival/ArenaCardMonster")) {
        game.Hold(tile, 1);
        game.Press("CardDetailsPanel/Back");
    }
    game.Press("Fight");
    RunToResult("GameOverWinPanel");
}

TEST_F(Arena, TheOpponentWaitsForTheNameCheck) {
    Enter("other", PlayerWith("阿狸", {3}));
    game.SignIn(PlayerWith("我", {1}));
    // Lets the calls that follow the sign-in finish, so that the hold below catches the opponent's
    // name check.
    game.Run(1);
    game.server.Break(Fault::Hold, Reads(save_key::kDefaultNickName));
    Open();
    // An answer that is merely held must not be counted as a miss, even after eight seconds.
    game.Run(8);
    EXPECT_TRUE(game.IsShown("Matching"));
    EXPECT_FALSE(game.Sees("匹配失败"));

    game.server.Mend();
    game.Step(2);
    EXPECT_EQ(OpponentName(), "阿狸");
}

TEST_F(Arena, ALateReplyNeverChangesTheOpponentOfABattle) {
    Enter("shown", PlayerWith("阿狸", {3}));
    game.SignIn(PlayerWith("我", {1}));
    game.Run(1);
    // Holds a single search, so the one started by Change can still be answered.
    game.server.Break(Fault::Hold, kSearches, 1);
    Open();
    game.server.WaitUntilHeld();
    game.Run(0.6f);

    // The first matching leaves a request at the server and a repeat behind.
    game.Press("Change");
    AwaitWorkers(GreeterClient::GetAreanResult);
    // Waits for the opponent's data itself, because the battle has to start while the first
    // request is still held.
    game.RunUntil([] { return GameData::AreanUserInfo.has_value(); });
    game.Press("Fight");
    ASSERT_TRUE(game.IsShown("BattlePanel"));

    // Changes what the server would answer before the held request is released. The running battle
    // must keep both its opponent's identity and cards.
    game.server.Store("shown", save_key::kTeam, "");
    Enter("late", PlayerWith("迟到", {9}));
    game.server.Mend();
    game.Run(3);
    EXPECT_EQ(GameData::AreanUserInfo->deviceID, "shown");
    EXPECT_EQ(GameData::ArenaUserMonsterInfos[0]->MID, 3);
}

TEST_F(Arena, LeavingEndsTheSearch) {
    game.SignIn(PlayerWith("我", {1}));
    Open();
    game.Press("ArenaPanel/Back");
    Enter("other", PlayerWith("阿狸", {3}));
    game.Run(7);
    // The opponent arrives only after the panel was left, so a search still running would raise
    // the count or fill in the user.
    EXPECT_THAT(game.server.Calls(kSearches), SizeIs(1));
    EXPECT_FALSE(GameData::AreanUserInfo);
}

TEST_F(Arena, TwoPlayersFightEachOthersTeamsAndMeetInTheRanking) {
    SwitchTo("weak");
    game.SignIn(PlayerWith("新手", {1}));
    // The weak player finds nobody yet and leaves, but is expected to be met by the strong one
    // afterwards.
    Open();

    SwitchTo("strong");
    game.SignIn(PlayerWith("高手", {124, 125, 126}, kChampionLevel));
    OpenAndMatch();
    EXPECT_EQ(OpponentName(), "新手");
    game.Press("Fight");
    RunToResult("GameOverWinPanel");
    game.Press("GameOverWinPanel/BackBtnArena");
    EXPECT_TRUE(game.CanPress("MainScenePanel/Rank"));

    SwitchTo("weak");
    game.SignIn();
    OpenAndMatch();
    // The roles are now reversed: the weak player faces the very cards that the strong one fought
    // with.
    EXPECT_THAT(KindsOn("Rival"), ElementsAre(124, 125, 126, 0, 0, 0));
    game.Press("Fight");
    RunToResult("GameOverFailPanel");
    game.Press("GameOverFailPanel/BackBtn");
    game.Press("MainScenePanel/Rank");
    game.Run(1);

    const auto rows = game.FindAll("RankPanel/RankItem");
    ASSERT_THAT(rows, SizeIs(2));
    // Each player was in two battles, once as the opponent, yet the count is 1, so only a battle
    // the player started is counted. The scores must lie on either side of the initial 1600, with
    // the winner listed first.
    EXPECT_THAT(game.Texts(rows[0]), ElementsAre("高手", testing::Gt("1600"), "游戏总场次: 1", "胜率: 100%"));
    EXPECT_THAT(game.Texts(rows[1]), ElementsAre("新手", testing::Lt("1600"), "游戏总场次: 1", "胜率: 0%"));
    EXPECT_EQ(game.Texts("RankSelfItem"), game.Texts(rows[1]));
}

TEST_F(Arena, TheTenthMatchGivesACardAndTheEleventhWaitsForTheNextDay) {
    Enter("other", PlayerWith("阿狸", {1}));
    Account me = PlayerWith("我", {124, 125, 126}, kChampionLevel);
    // Starts one short of the limit, so a single battle completes the ten.
    me.profile.arenaTimes = 9;
    game.SignIn(me);
    OpenAndMatch();
    EXPECT_EQ(game.TextOf("Daily/Count"), "9/10");
    game.Press("Fight");
    RunToResult("OpenEggPanel");
    const Account after = game.Stored();
    ASSERT_THAT(after.cards, SizeIs(me.cards.size() + 1));
    // The player began with three cards, so the award is the fourth and must carry the arena as
    // its origin.
    EXPECT_EQ(after.Card(4)->Orgin, AllEnum::MonsterOrginType::AreanAward);

    // The limit must survive a restart, and the refusal must come without a search being started.
    game.Restart();
    game.Run(1);
    Open();
    EXPECT_TRUE(game.Sees("每日只能挑战十次"));
    EXPECT_FALSE(game.Sees("匹配中"));

    // Moves the server's clock and not the device's, so the count returns to zero by the server's
    // day.
    game.server.AdvanceClock(kDay);
    game.Restart();
    game.Run(1);
    OpenAndMatch();
    EXPECT_EQ(game.TextOf("Daily/Count"), "0/10");
}

}  // namespace
}  // namespace quorix
