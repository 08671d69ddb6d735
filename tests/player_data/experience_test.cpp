/*
 * Checks how cards gain experience from battles and feeding, what feeding costs, and when such
 * changes are saved. Expected values come from the game's own level table through Exp, Price and
 * Rate, so most of them follow the table when it changes. The highest stage that the player has
 * reached limits both ways of gaining, and each case sets it in the profile before the call. Cards
 * from CardAt are not put into the store, whereas the test of the battle's end uses a stored card
 * and signs in again.
 */
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::ElementsAre;

/// Of the step to that level.
int Exp(int level) {
    return StaticDataRoot::Instance().GetLevelUpBaseData().GetInfoById(level)->UpLevelExp;
}

// Gold for the whole step to that level.
int Price(int level) {
    return StaticDataRoot::Instance().GetLevelUpBaseData().GetInfoById(level)->UpLevelGold;
}

// Gold for one point of that step. The division drops its remainder, so Exp(level) * Rate(level)
// can be less than Price(level).
int Rate(int level) {
    return Price(level) / Exp(level);
}

CardPtr CardAt(int level, int exp, float fraction = 0) {
    const CardPtr card = NewCard();
    card->LV = level;
    card->exp = exp;
    card->t_exp = fraction;
    return card;
}

using Experience = Player;

TEST_F(Experience, BattlesRaiseACardNoFurtherThanTheHighestStage) {
    struct Case {
        int level, exp;
        float fraction;
        int highest, newLevel, newExp;
        float newFraction;
    };
    const int last = Exp(31) - 1;
    // A card at the highest stage still gathers points: 0.95 + 0.1 gives one point and 0.05. One
    // point short of the next level it stays as it was, and so do a card above the highest stage
    // and one at level 60.
    for (const Case& each : {Case{30, 0, 0.5f, 51, 30, 0, 0.6f}, Case{30, 0, 0.95f, 30, 30, 1, 0.05f},
                             Case{30, last, 0.9f, 31, 31, 0, 0.1f}, Case{30, last, 0.9f, 30, 30, last, 0.9f},
                             Case{30, 0, 0.5f, 29, 30, 0, 0.5f}, Case{60, 0, 0.5f, 60, 60, 0, 0.5f}}) {
        SaveData::Profile().HighestLevel = each.highest;
        const CardPtr card = CardAt(each.level, each.exp, each.fraction);
        GameData::BattleCardUpLevel(*card, 0.1f);
        EXPECT_EQ(card->LV, each.newLevel);
        EXPECT_EQ(card->exp, each.newExp);
        EXPECT_NEAR(card->t_exp, each.newFraction, 1e-5);
    }
}

TEST_F(Experience, FeedingIsPricedByThePointAndFreeBeyondTheHighestStage) {
    struct Case {
        int level, exp, fed, highest, price;
        bool allowed;
    };
    const int twoLevels = Exp(30) + Exp(31);
    // The first step is priced by the point, a step that is passed as a whole costs its table
    // price, and the points left over are priced at the rate of the step they end in. Points
    // already held beyond a step are taken off at that step's rate: with two held past level 30
    // and one fed, three count at Rate(31) and two come off at Rate(30). Steps above the highest
    // stage add nothing to the price.
    for (const Case& each : {
             Case{29, 0, 0, 51, 0, true},
             Case{29, 1, 2, 29, 2 * Rate(30), true},
             Case{29, 1, Exp(30) - 1, 29, (Exp(30) - 1) * Rate(30), false},
             Case{29, 0, twoLevels + 2, 51, Exp(30) * Rate(30) + Price(31) + 2 * Rate(32), true},
             Case{29, 0, twoLevels + 2, 30, Exp(30) * Rate(30), false},
             Case{29, Exp(30) + 2, 1, 30, 0, true},
             Case{29, Exp(30) + 2, 1, 51, 3 * Rate(31) - 2 * Rate(30), true},
             Case{10, Exp(11) + 2, 1, 51, 3000, true},
             Case{29, Exp(30) + 9, 1, 51, Price(31) + Rate(32) - 9 * Rate(30), true},
             Case{59, 0, Exp(60), 60, Exp(60) * Rate(60), false},
             Case{60, 0, 1, 60, Price(60), false},
         }) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << ", fed " << each.fed);
        SaveData::Profile().HighestLevel = each.highest;
        const CardPtr card = CardAt(each.level, each.exp);
        EXPECT_EQ(GameData::GetUpLevelCostGold(*card, each.fed), each.price);
        EXPECT_EQ(GameData::GetLastUpLevel(*card, each.fed), each.allowed);
    }
    EXPECT_EQ(GameData::CardLevelExpGrandTotal(1), 1);
    EXPECT_EQ(GameData::CardLevelExpGrandTotal(2), 1 + Exp(1) + Exp(2));
}

TEST_F(Experience, ABattlesEndSavesTheCardsWheneverOneChanged) {
    OwnCards(1);
    GameData::SaveFall_MonsterCardData();
    // No card has changed, so the battle's end must not queue a save.
    EXPECT_TRUE(SaveQueue::IsIdle());

    GameData::UpdateTeamMonsterCardSkillProficiency(1, std::to_string(Kind(1).skill2), false);
    // Names no skill of the card, so it adds nothing, but it must not make the save forget the
    // change before it.
    GameData::UpdateTeamMonsterCardSkillProficiency(1, "X", false);
    GameData::SaveFall_MonsterCardData();
    SignInAgain();
    EXPECT_THAT((std::array{Card(1)->SK1_EXP, Card(1)->SK2_EXP, Card(1)->SK3_EXP}), ElementsAre(0, 1, 0));

    // A gain of less than one point counts as a change too.
    GameData::BattleCardUpLevel(*Card(1), 0.1f);
    GameData::SaveFall_MonsterCardData();
    SignInAgain();
    EXPECT_EQ(Card(1)->t_exp, 0.1f);
}

TEST_F(Experience, ASkillIsUsedAtALevelThatItHas) {
    const int skill = Kind(1).skill1;
    const int highest = StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(skill)->MaxLevel();
    const CardPtr card = NewCard();
    // A stored level outside the skill's range is brought to its nearest end: 99 to the highest
    // level and -4 to 1.
    for (const auto& [stored, used] : {std::pair{2, 2}, {99, highest}, {-4, 1}}) {
        card->SK1_LV = stored;
        EXPECT_EQ(GameData::GetMonsterSpellLevel(*card, std::to_string(skill)), used);
    }
}

}  // namespace
}  // namespace quorix
