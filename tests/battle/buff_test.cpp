/*
 * Plays small battles to pin down how buffs land, stack, tick, get paid for, end and set each
 * other off. Tests open a battle with Start, register records with Define and put them on units
 * with Place, or with Give, which also steps so that the buff can act. They then run the clock and
 * read HP, attributes, layers or whether GetBuff still finds the buff. The expected numbers rest
 * on a plain Fighter having 1000 HP and 100 attack.
 */
#include "battle/records.h"

namespace quorix {
namespace {

using Buffs = BattleTest;

TEST_F(Buffs, OnlyHarmfulOnesMeetResistance) {
    Start({Fighter{.effectHit = 20}}, {Fighter{.effectDefence = 15}});
    struct Case {
        BuffTag tag;
        int roll;
        bool lands;
    };
    // The base chance of 30 plus the caster's effectHit of 20 makes 50. A DeBuff also loses the
    // target's effectDefence of 15, which leaves 35. A roll equal to the chance still lands, so
    // each pair of rolls straddles the limit.
    for (const auto [tag, roll, lands] : {Case{BuffTag::Buff, 50, true},
                                          {BuffTag::Buff, 51, false},
                                          {BuffTag::DeBuff, 35, true},
                                          {BuffTag::DeBuff, 36, false}}) {
        const std::string id = Define({.BuffTag = tag, .PropSource = {.Num = 30}, .TimeSource = {.Num = 9}});
        ForceRolls(roll);
        Place(id, Player(), Enemy());
        EXPECT_EQ(Enemy().buffManager->GetBuff(id) != nullptr, lands) << roll;
    }
}

TEST_F(Buffs, ASecondApplicationFollowsTheOverlapRule) {
    struct Case {
        BuffOverlap rule;
        int attack;
        bool restarts;
    };
    for (const auto [rule, attack, restarts] : {Case{BuffOverlap::None, 120, false},
                                                {BuffOverlap::ResterTime, 120, true},
                                                {BuffOverlap::StackedLayer, 140, false},
                                                {BuffOverlap::ResterAndStackedLayer, 140, true},
                                                {BuffOverlap::Reset, 120, true}}) {
        SCOPED_TRACE(EnumUtils::GetName(rule));
        Start({Fighter{}}, {Fighter{}});
        BuffInfo buff = Effect(Raise(AttributeValueType::Attack, 20), 2);
        buff.BuffOverlap = rule;
        buff.MaxLimit = 2;
        const std::string id = Define(buff);
        Give(Player(), id);
        Run(1);
        Give(Player(), id);
        // With MaxLimit at 2 this third application adds no layer: the stacking rules end at 100 +
        // 2 * 20 = 140, not 160.
        Give(Player(), id);
        EXPECT_EQ(Player().combatNum.Attack.Value, attack);
        // The first application is now about 2.5 seconds old and the later ones 1.5, so a 2-second
        // buff survives only where the rule restarted its time.
        Run(1.5f);
        EXPECT_EQ(Player().buffManager->GetBuff(id) != nullptr, restarts);
        Run(1);
        EXPECT_EQ(Player().combatNum.Attack.Value, 100);
    }
}

TEST_F(Buffs, PoisonTicksThroughDefenceWithALastHitWhenTimeIsUp) {
    Start({Fighter{}}, {Fighter{.defence = 300}});
    BuffInfo poison = Effect(HurtByAttack(50), 2.5f);
    poison.stateType = MonsterStateType::Toxication;
    poison.CallFrequency = 1;
    poison.BuffCalculate = BuffCalculateType::Loop;
    Place(Define(poison), Player(), Enemy());
    Run(1.5f);
    // One tick of 50, half the attacker's 100 attack, has fallen after one second. A defence of
    // 300 would have halved it.
    EXPECT_EQ(Enemy().CurBlood(), 950);
    Run(5);
    // The second tick comes at 2 seconds, and the end at 2.5 adds a last one although no full
    // interval has passed: 1000 - 3 * 50.
    EXPECT_EQ(Enemy().CurBlood(), 850);
}

TEST_F(Buffs, TheirTimeStandsStillDuringATurn) {
    Start({Fighter{.skills = {Strike(1)}}}, {Fighter{}});
    const std::string id = Define(Effect(Only(ModiferType::Null), 0.5f));
    Give(Enemy(), id);
    // The turn outlasts the buff's half second, so the buff is still there only because its clock
    // was held.
    TakeTurn(Player());
    EXPECT_TRUE(Enemy().buffManager->GetBuff(id));
}

TEST_F(Buffs, LayersDropOneByOneAndTheLastAmountStays) {
    Start({Fighter{}}, {Fighter{}});
    BuffInfo buff = Effect(Raise(AttributeValueType::Attack, 10), 2);
    buff.BuffOverlap = BuffOverlap::StackedLayer;
    buff.BuffShutDownType = BuffShutDownType::Layer;
    buff.MaxLimit = 3;
    const std::string followUp = Define(Counter());
    buff.OnEndBuffs = {followUp};
    const std::string id = Define(buff);
    for (int i = 0; i < 3; ++i) Give(Player(), id);
    // Each layer has 2 seconds of its own. After 3 seconds one of the three is gone, leaving 20%
    // of attack, and after 7 the buff itself has ended.
    Run(3);
    EXPECT_EQ(Player().combatNum.Attack.Value, 120);
    Run(4);
    EXPECT_FALSE(Player().buffManager->GetBuff(id));
    // The last layer's 10% is not taken back when the buff ends. The follow-up has one layer, so
    // it is placed at the end of the buff and not for every layer dropped.
    EXPECT_EQ(Player().combatNum.Attack.Value, 110);
    EXPECT_EQ(Player().buffManager->LayersOf(followUp), 1);
}

TEST_F(Buffs, APriceInLayersIsPaidWholeOrNotAtAll) {
    Start({Fighter{}}, {Fighter{}, Fighter{}});
    const std::string fuel = Define(Counter());
    BuffInfo priced = Counter();
    priced.ValidCondiction = {BuffValidType::CostBuffLayer, fuel, 2};
    const std::string id = Define(priced);
    for (int i = 0; i < 3; ++i) Give(Player(), fuel);
    // The caster pays, not the target: this takes 2 of the player's 3 layers of fuel. The next
    // placement finds only 1, fails, and must leave that layer untouched.
    Place(id, Player(), Enemy(1));
    Place(id, Player(), Enemy(2));
    EXPECT_TRUE(Enemy(1).buffManager->GetBuff(id));
    EXPECT_FALSE(Enemy(2).buffManager->GetBuff(id));
    EXPECT_EQ(Player().buffManager->LayersOf(fuel), 1);
}

TEST_F(Buffs, AThiefTakesAGainAndACleanseOnlyHarms) {
    Start({Fighter{}}, {Fighter{}});
    Give(Enemy(), Define(Effect(Raise(AttributeValueType::Attack, 50), 9, BuffTag::Buff)));
    Give(Player(), Define(Effect(Only(ModiferType::BanSpeed), 9, BuffTag::DeBuff)));
    const auto dispel = [](RemoveBuffType type) {
        return Define(Effect({.ModiferType = ModiferType::RemoveBuff, .removeBuffType = type}));
    };
    Place(dispel(RemoveBuffType::GetAGainBuff), Player(), Enemy());
    Step(2);
    // The theft took the enemy's gain but did not lift the thief's own stun, which needs the
    // cleanse below.
    EXPECT_TRUE(Player().LockAction);
    Give(Player(), dispel(RemoveBuffType::RemoveAllDeBuff));
    Step();
    EXPECT_FALSE(Player().LockAction);
    // The stolen 50% survives the cleanse, since that removes only buffs tagged DeBuff.
    EXPECT_EQ(Player().combatNum.Attack.Value, 150);
    EXPECT_EQ(Enemy().combatNum.Attack.Value, 100);
}

TEST_F(Buffs, AUnitStunnedWithAFullGaugeWaitsAndThenActsOnce) {
    Start({Fighter{.skills = {Strike(100)}}}, {Fighter{}});
    Give(Player(), Define(Effect(Only(ModiferType::BanSpeed), 5)));
    // As when a gauge is pushed over the line and frozen within one turn.
    Player().LockAction = false;
    // The lock is off just for this write. The BanSpeed buff stays on the unit, so the full gauge
    // has to wait for it to run out.
    Player().SetCurActionValue(MonsterCard::kFullGauge + 1);
    Player().LockAction = true;

    Run(4);
    EXPECT_EQ(Enemy().CurBlood(), 1000);
    Run(10);
    EXPECT_EQ(Enemy().CurBlood(), 900);
}

TEST_F(Buffs, ARevivedUnitHasOneHpAndOneTimerPerPassive) {
    const std::string ticks = Define(Counter());
    SkillBaseInfo timer = Passive(PassiveEventType::OnTime, SelectTarget::opFirst, ticks);
    timer.passiveCountDown = 3;
    // The second fighter keeps the side standing while the first is dead, so the battle goes on
    // after the revival.
    Start({Fighter{.skills = {timer}}, Fighter{}}, {Fighter{}});
    Kill(Player());
    Give(Player(), Define(Effect(Only(ModiferType::ReBirth))));
    EXPECT_FALSE(Player().isDie);
    EXPECT_EQ(Player().CurBlood(), 1);
    Run(6.5f);
    // A 3-second timer fires twice in 6.5 seconds. If the timer from before the death were still
    // running beside the new one, the count would be higher.
    EXPECT_EQ(Enemy().buffManager->LayersOf(ticks), 2);
}

TEST_F(Buffs, PassivesThatSetEachOtherOffAreCutShort) {
    BuffInfo sting = Counter();
    // Lifts Counter's limit of 1000 layers, so that a full stack cannot be what stops the
    // exchange.
    sting.MaxLimit = INT_MAX;
    sting.Modifiers = {HurtByAttack(1)};
    const Fighter spiteful{
        .skills = {Passive(PassiveEventType::HpChange, SelectTarget::opFirst, Define(sting))}};
    Start({spiteful}, {spiteful});
    // Each wound costs 1 HP and wakes the other side's HpChange passive, which wounds back. The
    // bounds below show that the chain does run, yet stops long before it could drain a unit.
    for (int i = 0; i < 3; ++i) {
        Player().TakeDamage(1, 0, DamageType::Spell);
        Step();
    }
    EXPECT_LT(Enemy().CurBlood(), 1000);
    EXPECT_GT(Enemy().CurBlood(), 900);
}

}  // namespace
}  // namespace quorix
