/*
 * Pins down the plain records and rules of the game without a server: the exact JSON text of
 * stored records, the figures derived from a card, the egg roll, the reading of server replies and
 * the labels. The tests do not use the Player fixture and take only free helpers such as NewCard
 * and ForceDraws from its header. Forced draws are shared by the whole process, so a test that
 * sets them ends with Random::Force({}), lest leftover values reach the next test.
 */
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;

// Comparing the whole text fixes the spelling and order of the keys as well as the values, so
// renaming or moving a member fails here.
TEST(StoredForm, OfACard) {
    const std::string text =
        R"({"ID":7,"LV":12,"LOCK":1,"newIs":0,"CRT_T":"2026/03/07 09:05:00","Orgin":4,"GROUP":"2","MID":9,)"
        R"("exp":3,"t_exp":0.5,"ALT":["25","X","26","X","X"],"ALT_STATE":["1","1","1","1","0"],"SK1_EXP":10,)"
        R"("SK1_LV":2,"SK2_EXP":20,"SK2_LV":3,"SK3_EXP":30,"SK3_LV":4,"ATK_RM":-1,"HP_RM":2,"DEF_RM":-3,)"
        R"("SP_RM":4,"CRI_RM":-5,"CRI_DG_RM":6})";
    auto card = json::FromJson<UserMonsterInfo>(text);
    EXPECT_EQ(card.ToJson(), text);
    EXPECT_EQ(card.Orgin, AllEnum::MonsterOrginType::Fusion);
    // These accessors count skills from 0 while the keys count from 1: index 1 reads SK2_LV, which
    // is 3, and index 2 reads SK3_EXP, which is 30.
    EXPECT_EQ(card.SkillLevel(1), 3);
    EXPECT_EQ(card.SkillProficiency(2), 30);
}

// The 18 zeros are three teams of six slots, with 0 for an empty slot. Volumes are stored as
// texts, hence "1" in quotes.
TEST(StoredForm, OfANewProfile) {
    EXPECT_EQ(json::ToJson(UserInfo{}),
              R"({"NickName":"","Language":0,"CreateDateStr":"","LoginDateStr":"","GameVersion":"",)"
              R"("UserOrigin":"","deviceID":"","firstIsLogin":true,)"
              R"("userMonsterCardTeamInfos":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"LastLevel":1,)"
              R"("HighestLevel":1,"shopRefreshTime":"","sortIndex":0,"audioSwitchState":true,)"
              R"("audioSliderStr":"1","audioSliderLastStr":"1","musicSwitchState":true,"musicSliderStr":"1",)"
              R"("musicSliderLastStr":"1","UserFpsType":0,"userCardCount":50,"cardPageInfos":"0",)"
              R"("arenaTimes":0,"EvReset":"1"})");
}

// A null egg is still written as an object with zeros and an empty newIs, so the eggInfo key is
// present in each form of the record.
TEST(StoredForm, OfAnOfferWithoutAnEgg) {
    EXPECT_EQ(UserShopInfo(5, 12, "Card", "R", 2000, nullptr).ToJson(),
              R"({"ID":5,"selfID":12,"gold":2000,"shopType":"Card","shopRare":"R",)"
              R"("eggInfo":{"ID":0,"Count":0,"newIs":"","cardId":0,"atkRan":0,"bloRan":0,"defRan":0},)"
              R"("buyIsStr":"0","monsterCardID":0})");
}

TEST(CardStats, GrowByWholeHundredthsAndSpeedByStepsOfFiveLevels) {
    struct Case {
        int speed, level, attackOffset, expectedAttack, expectedSpeed;
    };
    // The offset joins the base before the division: 1250 - 38 = 1212 gives 12 per level, so 120
    // at level 10, but 1250 - 51 = 1199 gives only 11, so 110. Speed gains a step at levels 5 and
    // 10 and is held between 1 and 150.
    for (const Case& each : {Case{100, 1, 0, 12, 5}, Case{100, 5, 0, 60, 10}, Case{100, 10, -38, 120, 15},
                             Case{100, 10, -51, 110, 15}, Case{100, 75, 0, 720, 65}, Case{100, 0, 0, 12, 5},
                             Case{1000, 60, 0, 720, 150}, Case{0, 60, 0, 720, 1}}) {
        const MonsterBaseInfo kind{.attack = 1250, .speed = each.speed};
        UserMonsterInfo card(kind, false);
        card.LV = each.level;
        card.ATK_RM = each.attackOffset;
        card.SP_RM = 3;
        EXPECT_EQ(card.ATK(), each.expectedAttack) << "level " << each.level;
        EXPECT_EQ(card.SP(), each.expectedSpeed) << "level " << each.level;
        // Levels 0 and 75 are stored as 1 and 60, so the clamp changes the card itself and not
        // just the figures read from it.
        EXPECT_EQ(card.LV, std::clamp(each.level, 1, 60));
    }
}

// Each offset is a percentage of its base. Attack is 50 * -3% = -1.5, rounded to -2, and blood is
// 250 * 1% = 2.5, rounded to 2; rounding halves away from zero would make that 3.
TEST(CardStats, OffsetsRoundHalvesToEven) {
    const MonsterBaseInfo kind{.attack = 50,
                               .blood = 250,
                               .defence = 1000,
                               .speed = 50,
                               .critRate = 100,
                               .critDemage = 200,
                               .skill1 = 101};
    // The constructor is given only the first three percentages; speed and the two critical
    // figures draw theirs, in this order. Speed is 50 * 3% = 1.5, rounded to 2.
    ForceDraws({3, -1, 2});
    const UserMonsterInfo card(kind, -3, 1, 2);
    Random::Force({});
    EXPECT_THAT((std::array{card.ATK_RM, card.HP_RM, card.DEF_RM, card.SP_RM, card.CRI_RM, card.CRI_DG_RM}),
                ElementsAre(-2, 2, 20, 2, -1, 4));
    EXPECT_THAT(card.ALT, ElementsAre("101", "X", "X", "X", "X"));
}

// Draws count hundredths of a percent from 1, so chances of 50, 30, 10 and 5 end at 5000, 8000,
// 9000 and 9500. The chances add up to 95, and a draw beyond the last bound falls back to "N".
TEST(EggRoll, FollowsTheRunningSumOfItsChances) {
    GameData::MonsterClassify();
    const EggBaseInfo kind{.ID = 1, .Probability = {50, 30, 10, 5}};
    const std::pair<int, const char*> cases[] = {{1, "N"},      {5000, "N"},   {5001, "R"},
                                                 {8000, "R"},   {8001, "SR"},  {9000, "SR"},
                                                 {9001, "SSR"}, {9500, "SSR"}, {9501, "N"}};
    for (const auto& [draw, rare] : cases) {
        // The first value decides the rarity and the last three become the attack, blood and
        // defence offsets, so the order must match the order in which the egg draws.
        ForceDraws({draw, 0, -3, 0, 3});
        const UserEggInfo egg(kind);
        EXPECT_EQ(Kind(egg.cardId).rare, rare) << draw;
        EXPECT_THAT((std::array{egg.atkRan, egg.bloRan, egg.defRan}), ElementsAre(-3, 0, 3));
    }
    Random::Force({});
}

// Texts that are no number, or are negative, count as 0. The rate is cut, not rounded: 2 of 3 is
// 66. The sum stops at the largest int, and the rate uses that capped sum; over the true sum the
// last case would be cut to 99.
TEST(RankFigures, SurviveCountsThatAreNoNumbers) {
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"7", "3", 10, 70}, {"2", "1", 3, 66}, {"0", "0", 0, 0},
        {"4", "", 4, 100},  {"x", "-2", 0, 0}, {"2147483647", "5", 2147483647, 100}};
    for (const auto& [wins, losses, amount, winRate] : cases) {
        const MyRankInfo figures("1", "1600", wins, losses);
        EXPECT_EQ(figures.amount, amount) << wins;
        EXPECT_EQ(figures.winRate, winRate) << wins;
    }
}

// The team and the profile are JSON texts held as strings inside the outer JSON, so a reply can be
// sound outside and broken inside.
std::string OpponentReply(const std::string& team, const std::string& profile = R"({"deviceID":"rival"})") {
    return json::ToJson(AreanUserInfos{.TeamData = team, .UserData = profile, .score = "1700"});
}

// Empty slots stay in the list because a card's position matters, and a card of an unknown kind
// keeps its slot too. The seventh card is dropped.
TEST(Replies, AnOpponentsTeamKeepsItsSlotsAndEndsAfterSix) {
    const CardPtr unknown = NewCard();
    unknown->MID = 9999;
    const UserTeamInfos team{{NewCard(3), nullptr, unknown, nullptr, nullptr, NewCard(4), NewCard(5)}};
    const auto opponent = ReadOpponent(OpponentReply(json::ToJson(team)));
    ASSERT_TRUE(opponent);
    std::vector<int> kinds;
    for (const CardPtr& card : opponent->team) kinds.push_back(card ? card->MID : 0);
    EXPECT_THAT(kinds, ElementsAre(3, 0, 9999, 0, 0, 4));
    EXPECT_EQ(opponent->figures.score, "1700");
}

// An opponent's profile needs a deviceID, so "{}" is refused there, while a rank entry accepts
// "{}" as long as it parses. A rank entry also needs its wincnt.
TEST(Replies, MalformedOnesGiveNothing) {
    const std::string team = R"({"TeamData":[{"MID":1}]})";
    for (const std::string& reply : {std::string(), std::string("[1"), OpponentReply("nonsense"),
                                     OpponentReply(team, ""), OpponentReply(team, "{}")}) {
        EXPECT_FALSE(ReadOpponent(reply)) << reply;
    }
    EXPECT_TRUE(ReadRankEntry(R"({"UserData":"{}","rank":"1","score":"2","wincnt":"3"})"));
    EXPECT_FALSE(ReadRankEntry(R"({"UserData":"{}","rank":"1","score":"2"})"));
    EXPECT_FALSE(ReadRankEntry(R"({"UserData":"{","rank":"1","score":"2","wincnt":"3"})"));
}

// A bound belongs to the band it opens: 1899 is still in band 0 and 1900 is in band 1. Scores
// below zero fall into band 0.
TEST(Labels, ScoreBandsBeginAtTheirBound) {
    const std::tuple<int, int, const char*> cases[] = {
        {-5, 0, "学徒"},   {1899, 0, "学徒"}, {1900, 1, "职人"}, {2200, 2, "匠人"},
        {2799, 3, "巨匠"}, {2999, 4, "大师"}, {3000, 5, "宗师"}};
    for (const auto& [score, head, title] : cases) {
        EXPECT_EQ(GameData::FromRankScoreGetHead(score), head);
        EXPECT_EQ(GameData::FromRankScoreGetRankTitle(score), title);
    }
}

// Each lookup is tried with its last valid value or a normal one, then just outside its range,
// where it gives its first entry instead of failing.
TEST(Labels, StoredValuesOutOfRangeGetTheFirst) {
    EXPECT_EQ(GameData::GetSortShowInfo(5), "▲获得");
    EXPECT_EQ(GameData::GetSortShowInfo(6), "等级▼");
    EXPECT_EQ(GameData::GetSortShowInfo(-1), "等级▼");
    EXPECT_EQ(GameData::GetFps(AllEnum::FpsType::Middle), 45);
    EXPECT_EQ(GameData::GetFps(static_cast<AllEnum::FpsType>(7)), 30);
    EXPECT_EQ(GameData::GetCurrentShowMonsterCardRare(4), "SSR");
    EXPECT_EQ(GameData::GetCurrentShowMonsterCardRare(5), "N");
}

}  // namespace
}  // namespace quorix
