/*
 * Pins down the arithmetic of harm, from a single attribute up to whole volleys. The first test
 * works on IntNumeric alone; the others start a battle, wound units directly or let them take a
 * turn, and compare HP, shields and layers. The last two also ask ValueSourceFactory for single
 * terms, without a hit. Unless a Fighter says otherwise, the sums assume 1000 HP and 100 attack.
 */
#include "battle/records.h"
#include "battle/spells/value_source_factory.h"
#include "battle/units/arithmetic.h"

namespace quorix {
namespace {

using Damage = BattleTest;

TEST(Attributes, FlatAmountsComeBeforePercentagesAndTheResultIsTruncatedAndBounded) {
    struct Case {
        int base, flat, percent, expected;
    };
    // In order: (100 + 10) * 1.2 = 132; 33 * 1.1 = 36.3, cut to 36; 168 held to the maximum of
    // 150; -5 raised to the minimum of 0; and amounts whose sum would overflow an int, which must
    // end at the maximum instead of wrapping.
    for (const auto [base, flat, percent, expected] : {Case{100, 10, 20, 132},
                                                       {33, 0, 10, 36},
                                                       {140, 0, 20, 150},
                                                       {5, -10, 0, 0},
                                                       {1, INT_MAX, INT_MAX, 150}}) {
        IntNumeric attribute(0, 150);
        attribute.SetBase(base);
        attribute.BuffAdd(flat);
        attribute.BuffPctAdd(percent);
        EXPECT_EQ(attribute.Value, expected) << base << " " << flat << " " << percent;
    }
}

TEST_F(Damage, DefenceAndModifiersShapeWhatAUnitTakes) {
    Start({Fighter{.defence = 300}}, {Fighter{}});
    Player().TakeDamage(100, 0, DamageType::Spell);
    // A defence of 300 halves the 100. With 1 as the second argument, as in the next call, the
    // defence counts for nothing and all 100 go through.
    EXPECT_EQ(Player().CurBlood(), 950);
    Player().TakeDamage(100, 1, DamageType::Spell);
    EXPECT_EQ(Player().CurBlood(), 850);

    Give(Enemy(), Define(Effect(Raise(AttributeValueType::DamageDel, 20), 9)));
    Give(Enemy(), Define(Effect(Raise(AttributeValueType::BeHarmed, 50), 9)));
    Enemy().TakeDamage(100, 0, DamageType::Spell);
    // The two modifiers multiply: 100 * 0.8 * 1.5 = 120.
    EXPECT_EQ(Enemy().CurBlood(), 880);
    EXPECT_TRUE(Sees("120"));
    // Only 120 HP are missing, so the rest of the cure is lost at the maximum.
    Enemy().Cure(500);
    EXPECT_EQ(Enemy().CurBlood(), 1000);
}

TEST_F(Damage, AHitMultipliesSkillCriticalIncreaseAndBonus) {
    SkillBaseInfo skill = Strike(120);
    skill.bonusDamage = {.type = BonusDamageType::OnCrit, .damageFixed = 50};
    Start({Fighter{.attack = 250, .critRate = 30, .skills = {skill}}}, {Fighter{.hp = 5000}});
    ForceRolls(31);
    Give(Player(), Define(Effect(Raise(AttributeValueType::DamageAdd, 20), 99)));
    TakeTurn(Player());
    // 250 attack at 120% is 300, and 20% more damage makes 360. A roll of 31 is just over the
    // critical rate of 30, so neither the critical factor nor the OnCrit bonus applies.
    EXPECT_EQ(Enemy().CurBlood(), 5000 - 360);
    ForceRolls(30);
    TakeTurn(Player());
    // A roll equal to the rate is critical: 300 * 1.5 * 1.2 * 1.5 = 810, where one 1.5 is the
    // critical hit and the other the bonus of 50%.
    EXPECT_EQ(Enemy().CurBlood(), 5000 - 360 - 810);
}

TEST_F(Damage, LifeStealAndReflectionCountEvenAgainstTheInvincible) {
    SkillBaseInfo skill = Strike(360);
    skill.SuckBooldFixed = 10;
    Start({Fighter{.defence = 300, .skills = {skill}}}, {Fighter{}});
    // Leaves room below the maximum, or the life steal would not show.
    Player().SetCurBlood(500);
    Give(Enemy(), Define(Effect(Only(ModiferType::Invincible), 9)));
    Give(Enemy(), Define(Effect(Raise(AttributeValueType::Injury, 50), 9)));
    TakeTurn(Player());
    EXPECT_EQ(Enemy().CurBlood(), 1000);
    // Both shares are taken from the 360 the hit would have dealt. 10% comes back as 36 HP, and
    // 50% is reflected as 180, which the striker's defence of 300 halves to 90.
    EXPECT_EQ(Player().CurBlood(), 500 + 36 - 90);
}

TEST_F(Damage, VolleysRepeatHitsAndBuffsAndSkipTheDead) {
    const std::string counter = Define(Counter());
    SkillBaseInfo skill = Strike(100, SelectTarget::opAll);
    skill.hitCount = 3;
    skill.Buffs = {counter};
    const std::string kills = Define([] {
        BuffInfo own = Counter();
        // Puts the buff on the striker, where the kills can be counted.
        own.SelectType = SelectTarget::Self;
        return own;
    }());
    skill.OnEnemyDieBuffs = {kills};
    Start({Fighter{.skills = {skill}}}, {Fighter{.hp = 100}, Fighter{}});
    TakeTurn(Player());
    // The first enemy dies from the first of three hits, while the second takes all three and a
    // counter layer with each. The dead unit is not struck again, so only one kill is counted.
    EXPECT_EQ(Enemy(2).CurBlood(), 700);
    EXPECT_EQ(Enemy(2).buffManager->LayersOf(counter), 3);
    EXPECT_EQ(Player().buffManager->LayersOf(kills), 1);
}

TEST_F(Damage, ShieldsAbsorbOldestFirstAndEndTheirBuffsWhenTheyBreak) {
    Start({Fighter{}}, {Fighter{}});
    const std::string older = Define(Effect(ShieldOfHp(3), 9));
    const std::string newer = Define(Effect(ShieldOfHp(5), 9));
    Give(Player(), older);
    Give(Player(), newer);
    Player().TakeDamage(60, 0, DamageType::Spell);
    Step();
    // The shields hold 30 and 50, being 3% and 5% of 1000 HP. 60 damage empties the older and
    // takes 30 from the newer, which leaves 20.
    EXPECT_EQ(Player().shield.GetSurValue(), 20);
    EXPECT_EQ(Player().CurBlood(), 1000);
    EXPECT_FALSE(Player().buffManager->GetBuff(older));

    Player().TakeDamage(45, 0, DamageType::Spell);
    Step();
    // The remaining 20 absorb part of the 45, and 25 reach the HP.
    EXPECT_EQ(Player().CurBlood(), 975);
    EXPECT_FALSE(Player().buffManager->GetBuff(newer));
}

TEST_F(Damage, BonusesReadTheTargetAndTheBoard) {
    Start({Fighter{}}, {Fighter{}, Fighter{}, Fighter{}});
    BuffInfo poison = Counter();
    poison.stateType = MonsterStateType::Toxication;
    const std::string marks = Define(poison);
    for (int i = 0; i < 3; ++i) Give(Enemy(), marks);
    Enemy().SetCurBlood(400);
    Kill(Enemy(2));
    Kill(Enemy(3));

    // The target has 40% of its HP, three marks and two fallen teammates. Hence the HP limit is
    // strict (40 fails, 41 passes), OnState pays once however many layers there are, and OnHasBuff
    // and OnSubEnemyCount pay 10 for each layer and each fallen unit.
    const std::pair<SkillBonusDamage, float> cases[] = {
        {{.type = BonusDamageType::OnBloodLessThen, .HpLessThen = 40, .damageFixed = 10}, 0},
        {{.type = BonusDamageType::OnBloodLessThen, .HpLessThen = 41, .damageFixed = 10}, 10},
        {{.type = BonusDamageType::OnState, .StateType = MonsterStateType::Toxication, .damageFixed = 10},
         10},
        {{.type = BonusDamageType::OnState, .StateType = MonsterStateType::Bleed, .damageFixed = 10}, 0},
        {{.type = BonusDamageType::OnSubEnemyCount, .damageFixed = 10}, 20},
        {{.type = BonusDamageType::OnHasBuff, .BuffID = marks, .damageFixed = 10}, 30},
        {{.type = BonusDamageType::SubBooldFixedNum, .damageFixed = 10}, 60},
    };
    for (const auto& [bonus, expected] : cases) {
        EXPECT_EQ(SpellSystem::ValueSourceFactory::GetBonusDamageFixed(bonus, Player(), Enemy(), false),
                  expected)
            << EnumUtils::GetName(bonus.type);
    }
}

TEST_F(Damage, AffectTermsStayDefinedWhateverTheRecordsHold) {
    using SpellSystem::ValueSourceFactory;
    Start({Fighter{}}, {Fighter{}});
    Player().SetCurBlood(650);
    AffectValueSource steps{.affectType = AffectValueSourceType::LossHpFixedUpAttribute,
                            .lossHpFixed = 10,
                            .lossHpUpAttributeFixed = 5};
    // 35% of the HP is lost, which holds three whole steps of 10%, each worth 5. The half step
    // counts for nothing, and a step size of 0 must give 0 instead of dividing by it.
    EXPECT_EQ(ValueSourceFactory::GetAffectValue(steps, Player(), Enemy()), 15);
    steps.lossHpFixed = 0;
    EXPECT_EQ(ValueSourceFactory::GetAffectValue(steps, Player(), Enemy()), 0);
    EXPECT_EQ(SpellSystem::BattleUtil::OperatorNum(50, 0, OperatorSign::Div), 50);
    // Converting NaN or an out-of-range float to int is undefined in C++, so Truncate has to
    // settle both cases itself.
    EXPECT_EQ(Truncate(std::nanf("")), 0);
    EXPECT_EQ(Truncate(-1e30f), INT_MIN);

    Give(Player(), Define(Effect(Raise(AttributeValueType::Blood, -100), 9)));
    EXPECT_EQ(Player().GetCurBoolFixed(), 0);
}

}  // namespace
}  // namespace quorix
