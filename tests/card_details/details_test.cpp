/*
 * Opens the details panel on owned cards and on previews of a kind, and checks its texts, ratings,
 * paging and lock. The fixture supplies round level steps and made-up skills, which makes the
 * expected numbers easy to derive. A test changes either the account before signing in or the live
 * record afterwards, because the panel shows the game's own record and not the fixture's copy.
 * What the player changed is then read back from the stored account or after a restart.
 */
#include <fmt/core.h>

#include "card_details/details_fixture.h"
#include "cards/details/card_ratings.h"
#include "engine/ui/text.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using CardDetails = DetailsFixture;

std::string White(int value, const char* unit = "") {
    return fmt::format("<color=#FFFFFF>{}{}</color>", value, unit);
}

TEST(CardRatings, EachLetterBeginsAtItsBound) {
    const struct {
        std::string_view (*scale)(int);
        std::array<int, 4> bounds;
    } kScales[] = {{CardRatings::GetMonsterCardOtherLevel, {110, 100, 90, 80}},
                   {CardRatings::GetMonsterCardSpeelLevel, {121, 116, 111, 106}},
                   {CardRatings::GetMonsterCardLevel, {31, 21, 11, 6}},
                   {CardRatings::GetMonsterCardCritDemageLevel, {181, 171, 161, 151}}};
    for (const auto& [scale, bounds] : kScales) {
        std::string letters;
        // Takes each bound and the value just below it. For 110, 100, 90 and 80 the pairs are SA,
        // AB, BC and CD, which join to SAABBCCD.
        for (const int bound : bounds) letters.append(scale(bound)).append(scale(bound - 1));
        EXPECT_EQ(letters, "SAABBCCD") << "the scale that begins at " << bounds.front();
    }
}

TEST_F(CardDetails, ShowsACardsOwnValuesButRatesSpeedByItsKind) {
    SignIn();
    MonsterBaseInfo kind = *hero->BaseInfo();
    kind.speed = 121;
    kind.critDemage = 0;
    kind.attackeEvaluate = 95;
    // A reference to the live record, so the assignment below replaces its content in place and
    // later changes reach the panel when it opens again.
    UserMonsterInfo& card = *Live(hero);
    card = UserMonsterInfo(StaticDataRoot::Instance().GetMonsterBaseData().Define(kind), false);
    // The assignment also overwrote the identifier, without which Open could not find the card.
    card.ID = hero->ID;
    card.SetLevel(3);
    card.exp = 4;
    card.t_exp = 0.5f;
    Open(hero);

    EXPECT_EQ(Shown("Summary/Name"), kind.name);
    EXPECT_EQ(Shown("Summary/Level"), "Lv：3");
    EXPECT_EQ(Shown("Cost"), "升级: 100");
    // Both kinds of experience count: (4 + 0.5) of the 10 that the step needs.
    EXPECT_FLOAT_EQ(LevelBar(), 0.45f);
    EXPECT_EQ(Shown("Attack/Value"), White(card.ATK()));
    EXPECT_EQ(Shown("Speed/Value"), White(card.SP()));
    EXPECT_EQ(Shown("CritDamage/Value"), White(0));
    // 95 lies between the bounds 90 and 100 of its scale, hence B. Speed takes its S from the
    // kind's 121, whatever the card's own speed is.
    EXPECT_TRUE(game.IsShown("Attack/Rating/B"));
    EXPECT_TRUE(game.IsShown("Speed/Rating/S"));
    EXPECT_FALSE(game.IsShown("Speed/Rating/D"));

    Leave();
    card.SetLevel(ConstData::monsterCardMaxLevel);
    Open(hero);
    // The top level has no next step, so the bar is full regardless of experience.
    EXPECT_EQ(LevelBar(), 1);
}

TEST_F(CardDetails, APreviewShowsTheKindAtLevelOneAndNothingOfTheLastCard) {
    // The lock and the third skill level are there to be noticed if the preview of the same kind
    // kept anything from this card.
    hero->LOCK = 1;
    hero->SK1_LV = 3;
    SignInAndOpen();
    EXPECT_TRUE(game.IsShown("Padlock/Mark"));
    Leave();

    const MonsterBaseInfo& kind = *hero->BaseInfo();
    OpenMonsterPreview(kind);
    game.Step();
    EXPECT_EQ(Shown("Summary/Level"), "Lv：1");
    EXPECT_EQ(Shown("Health/Value"), White(kind.blood / 100));
    EXPECT_EQ(Shown("Speed/Value"), White(kind.speed));
    EXPECT_EQ(Shown("CritDamage/Value"), White(kind.critDemage, "%"));
    EXPECT_THAT(game.Texts("Skill0"), ElementsAre("技能0", "Lv1", "0%"));
    for (const char* hidden : {"LevelUp", "Lock", "Padlock/Mark", "Order", "Next", "Previous"}) {
        EXPECT_FALSE(game.IsShown(std::string("CardDetailsPanel/") + hidden)) << hidden;
    }
    game.Press("Skill1/Spell");
    EXPECT_EQ(Shown("SkillDetails/name"), "技能1");
}

TEST_F(CardDetails, ProficiencyBecomesSkillLevelsThatLeavingSaves) {
    // 90 points pay for two steps of 40, from level 1 to 3, and leave 10, which is 25% of the
    // next. The second skill has far more than its three steps need and stops at level 4.
    hero->SK1_EXP = 2 * kSkillStepExp + 10;
    hero->SK2_EXP = 9 * kSkillStepExp;
    SignInAndOpen();
    EXPECT_THAT(game.Texts("Skill0"), ElementsAre("技能0", "Lv3", "25%"));
    EXPECT_THAT(game.Texts("Skill1"), ElementsAre("技能1", "Lv4", "100%"));
    EXPECT_EQ(Shown("SkillDetails/lv"), "Lv3");
    // Both placeholders take the value of the current level, the third of {1, 2, 3, 4}.
    EXPECT_EQ(Shown("effectNow"), "威力3，还是3");
    game.Press("Skill1/Spell");
    EXPECT_EQ(Shown("SkillDetails/lv"), "Max");

    Leave();
    const CardPtr stored = game.Stored().Card(hero->ID);
    EXPECT_EQ(stored->SK1_LV, 3);
    EXPECT_EQ(stored->SK1_EXP, 10);
    EXPECT_EQ(stored->SK2_LV, 4);
}

TEST_F(CardDetails, ThePadlockEndsUpAsTheLastPressLeftItAndQuittingKeepsIt) {
    SignInAndOpen();
    // An even number of presses returns to unlocked and an odd one ends locked. The presses follow
    // without a pause, so a reply to an earlier one must not undo a later one.
    for (const int presses : {2, 3}) {
        for (int press = 0; press < presses; ++press) game.Press("CardDetailsPanel/Lock");
        game.Run(1);
        const bool locked = presses == 3;
        EXPECT_EQ(game.IsShown("Padlock/Mark"), locked);
        // The button names what the next press would do, not the present state.
        EXPECT_EQ(Shown("Lock"), locked ? "解锁" : "锁定");
    }
    // Restarts without leaving the panel, so the lock cannot depend on a save made on the way out.
    game.Restart();
    EXPECT_EQ(Live(hero)->LOCK, 1);
}

TEST_F(CardDetails, PagingSkipsCardsThatAreGoneAndStaysInsideItsList) {
    const CardPtr second = me.AddCard(kOtherKind, 7);
    const CardPtr last = me.AddCard(kOtherKind, 9);
    SignIn();
    constexpr int kGone = 77;
    // The missing identifier in front must not make the hero look like the second page.
    GameData::SaveCardDetailsPageCards({kGone, hero->ID, kGone, second->ID, last->ID});
    Open(hero);
    EXPECT_FALSE(game.IsShown("Paging/Previous"));
    game.Press("Paging/Next");
    EXPECT_EQ(Shown("Summary/Level"), "Lv：7");
    game.Press("Paging/Next");
    EXPECT_FALSE(game.IsShown("Paging/Next"));
    // Removed while the list is in use: going back from the last card has to pass over it and land
    // on the hero.
    SaveData::Cards().RemoveOne(Live(second), false);
    game.Press("Paging/Previous");
    EXPECT_EQ(Shown("Summary/Level"), "Lv：3");
    game.Press("Paging/Next");
    Leave();

    // The position left over from that list lies far outside this one.
    GameData::SaveCardDetailsPageCards({last->ID});
    Open(hero);
    EXPECT_FALSE(game.IsShown("Paging/Previous"));
    EXPECT_FALSE(game.IsShown("Paging/Next"));
}

TEST_F(CardDetails, ACardThatHasBeenConsumedCanOnlyBeLookedAt) {
    SignIn();
    const CardPtr gone = Live(hero);
    SaveData::Cards().RemoveOne(gone, false);
    // Called directly because Open looks the card up by its identifier and would no longer find
    // it. The pointer held here keeps the record alive.
    OpenCardDetails(gone);
    game.Step();
    EXPECT_EQ(Shown("Summary/Level"), "Lv：3");
    EXPECT_FALSE(game.IsShown("CardDetailsPanel/LevelUp"));
}

TEST_F(CardDetails, NoNameOrDescriptionOfTheGameIsCutOff) {
    // Signs in through the driver and not the fixture, whose made-up skills would replace the very
    // texts to be measured.
    game.SignIn(me);
    for (const MonsterBaseInfo* kind : StaticDataRoot::Instance().GetMonsterBaseData().GetAllInfos()) {
        OpenMonsterPreview(*kind);
        game.Step();
        for (const char* skill : {"Skill0", "Skill1", "Skill2"}) {
            game.Press(skill);
            for (Text* text : game.Find("CardDetailsPanel")->GetComponentsInChildren<Text>()) {
                EXPECT_FALSE(text->Typeset()->truncated) << text->GetText();
            }
        }
        Leave();
    }
}

}  // namespace
}  // namespace quorix
