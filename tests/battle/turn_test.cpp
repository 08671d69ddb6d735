/*
 * Follows battles through their turns: who is targeted, who acts first, what a skill costs, which
 * passives fire and when a battle ends. TakeTurn drives one unit through its turn, while Run and
 * RunUntil let the clock decide. The fixture listens for GAME_END and counts it in a field shared
 * by all battles of a test, because an end is announced with a delay and must come exactly once,
 * or not at all if the battle was left or the side revived.
 */
#include "battle/records.h"
#include "battle/spells/affect_target_factory.h"
#include "battle/spells/monster_skill_manager.h"
#include "framework/events/event_center.h"

namespace quorix {
namespace {

using testing::ElementsAre;

class Turns : public BattleTest {
protected:
    Turns() { EventCenter::AddListener(EventCode::GAME_END, this, &Turns::CountEnd); }
    // Must mirror the constructor, or the event centre would go on calling a destroyed fixture.
    ~Turns() override { EventCenter::RemoveListener(EventCode::GAME_END, this, &Turns::CountEnd); }
    void CountEnd() { ++ends; }

    // Starting another battle does not clear this, so a test with several rounds resets it or
    // counts across them.
    int ends = 0;
};

TEST_F(Turns, EachTargetCodePicksItsUnits) {
    const auto none = std::nullopt;
    // Positions 1 to 3 are the front row and 4 to 6 the back row, so 5 stands behind 2. An empty
    // entry keeps its position free. Enemies 3 and 5 tie for the most HP, which shows that the
    // earlier position wins.
    Start({Fighter{}, Fighter{}, Fighter{.hp = 5}, none, Fighter{}, Fighter{.hp = 2000}},
          {Fighter{}, Fighter{}, Fighter{.hp = 2000}, Fighter{.hp = 5}, Fighter{.hp = 2000}, none});
    // With a dead unit on each side, the living codes must pass over it and the codes for the dead
    // must find it.
    Kill(Player(1));
    Kill(Enemy(2));
    const auto positions = [](const Units& units) {
        std::vector<int> found;
        for (const MonsterCard* unit : units)
            found.push_back(unit->Side() == OwnerType::Enemy ? -unit->CardIndex : unit->CardIndex);
        return found;
    };
    using enum SelectTarget;
    // For the player's unit at 5; the enemy's positions are negative.
    const std::pair<SelectTarget, std::vector<int>> cases[] = {
        {opFirst, {-1}},
        {opLast, {-5}},
        {opHighBoold, {-3}},
        {opLowBoold, {-4}},
        {opAll, {-1, -3, -4, -5}},
        {opSamePos, {-5}},
        {opFrontRow, {-1, -3}},
        {opBackRow, {-4, -5}},
        {opFrontCol, {}},
        {opBackCol, {-5}},
        {Self, {5}},
        {tmRandomDie, {1}},
        {tmFirst, {2}},
        {tmLast, {6}},
        {tmHighBoold, {6}},
        {tmLowBoold, {3}},
        {tmFrontRow, {2, 3}},
        {tmBackRow, {5, 6}},
        {tmAll, {2, 3, 5, 6}},
        {tmAllExceptSelf, {2, 3, 6}},
        {tmAllDie, {1}},
        {tmFrontCol, {2}},
        {tmBackCol, {5}},
        {lastTimeTargets, {}},
        {skillTarget, {}},
        {exceptSkillTarget, {5}},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(positions(AffectTargetFactory::GetTargets(Player(5), code)), expected)
            << EnumUtils::GetName(code);
    }
    // Given the units a skill hit, the code picks the others on their side: not 3, which was hit,
    // nor 2, which is dead.
    EXPECT_THAT(positions(AffectTargetFactory::GetBuffTarget(Player(5), {&Enemy(3)}, exceptSkillTarget)),
                ElementsAre(-1, -4, -5));
    // Five are answered although only four enemies stand, so callers cannot take the units to be
    // distinct.
    EXPECT_EQ(AffectTargetFactory::GetTargets(Player(5), opFiveRandom).size(), 5u);
    // The pick is random, so a single draw could avoid the unit itself by luck.
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(AffectTargetFactory::GetTargets(Player(5), tmRandom).at(0), &Player(5));
}

TEST_F(Turns, OfTwoEqualUnitsThePlayersActsFirstWhileTheGaugesWait) {
    const Fighter quick{.speed = 50, .skills = {Strike(100)}};
    Start({std::nullopt, quick}, {std::nullopt, quick});
    EXPECT_EQ(Player(2).CurActionValue(), 6);
    RunUntil([] { return Battle().turnState != TurnState::START; });
    EXPECT_EQ(Battle().turnState, TurnState::PLAYERTURN);
    EXPECT_TRUE(Sees("打击"));
    const float waiting = Enemy(2).CurActionValue();
    // The turn takes between 2.6 and 2.9 seconds. Until it is over the other gauge must not move,
    // and then the enemy, equally full, acts straight away.
    Run(2.6f);
    EXPECT_EQ(Enemy(2).CurActionValue(), waiting);
    Run(0.3f);
    EXPECT_EQ(Battle().turnState, TurnState::ENEMYTURN);
}

TEST_F(Turns, ManaRefillsEveryThreeSecondsUpToTen) {
    Start({Fighter{}}, {Fighter{}});
    Run(2.9f);
    EXPECT_EQ(Battle().Player->Mp(), 3);
    Battle().Player->SetMp(1);
    // Crosses the third second, so exactly one point arrives on top of the 1 just set.
    Run(0.2f);
    EXPECT_EQ(Battle().Player->Mp(), 2);
    Run(30);
    // Ten more refills are due in this time, which would carry the enemy past the limit.
    EXPECT_EQ(Battle().Enemy->Mp(), 10);
}

TEST_F(Turns, ASkillThatCannotBeUsedFailsAndTheOrderMovesOn) {
    SkillBaseInfo costly = Strike(100);
    costly.cost = 2;
    SkillBaseInfo slow = Strike(10);
    slow.CoolTime = 6;
    Start({Fighter{.skills = {costly, slow}}}, {Fighter{}});
    std::vector<float> health;
    for (int turn = 0; turn < 6; ++turn) {
        TakeTurn(Player());
        health.push_back(Enemy().CurBlood());
    }
    // The side starts with 3 mana. The costly skill spends 2, the slow one hits for 10, then the
    // costly one cannot be paid from 1 and the slow one is still cooling down. The costly one
    // fails again, and by the sixth turn the slow one is ready. A failed use still takes its place
    // in the order, or the same skill would block every later turn.
    EXPECT_THAT(health, ElementsAre(900, 890, 890, 890, 890, 880));
}

TEST_F(Turns, TauntAndSilenceWasteASkillThatIsStillPaidFor) {
    SkillBaseInfo costly = Strike(500);
    costly.cost = 1;
    Start({Fighter{.skills = {costly}}}, {Fighter{}, Fighter{.hp = 100}});
    // Placed by the second enemy on the player, so the player must go for the second enemy
    // although the skill aims at the first.
    Place(Define(Effect(Only(ModiferType::ForceTarget), 99)), Enemy(2), Player());
    TakeTurn(Player());
    EXPECT_TRUE(Enemy(2).isDie);
    TakeTurn(Player());
    // With the taunter dead the skill is free again and lands in full: 500% of 100 attack.
    EXPECT_EQ(Enemy(1).CurBlood(), 500);
    Give(Player(), Define(Effect(Only(ModiferType::BanSkill), 99)));
    TakeTurn(Player());
    EXPECT_EQ(Enemy(1).CurBlood(), 500);
    // Three turns at 1 mana each use up the starting 3, including the turns wasted by the taunt
    // and the silence.
    EXPECT_EQ(Battle().Player->Mp(), 0);
}

TEST_F(Turns, AUnitThatFallsWhileItsTurnIsAnnouncedNeitherCastsNorStrikes) {
    struct Case {
        bool taunted, alone;
    };
    for (const Case& each : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "taunted " << each.taunted << ", alone " << each.alone);
        // The fixture lives through all three rounds, so the count of the previous one has to go.
        ends = 0;
        // Answers whoever begins to act with a wound that kills before the banner is gone.
        const Fighter ambusher{.hp = 100,
                               .skills = {Passive(PassiveEventType::OnOpActionTime, SelectTarget::opFirst,
                                                  Define(Effect(HurtByAttack(1000))))}};
        Side player{Fighter{.hp = 50, .skills = {Strike(100)}}};
        // With a teammate the battle returns to START after the death; without one the same death
        // loses it and must announce the end once.
        if (!each.alone) player.push_back(Fighter{});
        Start(player, {ambusher});
        if (each.taunted) Place(Define(Effect(Only(ModiferType::ForceTarget), 99)), Enemy(), Player());

        TakeTurn(Player());
        // Leaves time for the rest of the turn and for a delayed end to show up.
        Run(3);
        EXPECT_TRUE(Player().isDie);
        EXPECT_EQ(Enemy().CurBlood(), 100);
        EXPECT_EQ(Battle().turnState, each.alone ? TurnState::LOST : TurnState::START);
        EXPECT_EQ(ends, each.alone ? 1 : 0);
    }
}

TEST_F(Turns, AHealthCostLeavesAUnitAliveAtNothing) {
    SkillBaseInfo reckless = Strike(1);
    reckless.extraConst = {SkillExtraCostType::HpFixed, 60};
    Start({Fighter{.skills = {reckless}}}, {Fighter{}});
    TakeTurn(Player());
    TakeTurn(Player());
    // Each use costs 60% of the maximum, so 1000 goes to 400 and then stops at 0 instead of -200.
    // Paying is not taking damage, so it does not kill.
    EXPECT_EQ(Player().CurBlood(), 0);
    EXPECT_FALSE(Player().isDie);
}

TEST_F(Turns, EachPassiveEventReachesTheRightUnit) {
    using enum PassiveEventType;
    // How often it fires on the striker, its teammate and the victim, in one turn with a fatal hit.
    const std::pair<PassiveEventType, std::vector<int>> cases[] = {
        {OnBorn, {1, 1, 1}},      {OnHit, {1, 0, 0}},         {OnBeHit, {0, 0, 1}},
        {OnKillEnemy, {1, 0, 0}}, {OnDie, {0, 0, 1}},         {OnMoveStart, {1, 0, 0}},
        {OnMoveEnd, {1, 0, 0}},   {OnTmMoveStart, {0, 1, 0}}, {OnOpActionTime, {0, 0, 1}},
        {HpChange, {0, 0, 2}},
    };
    for (const auto& [event, expected] : cases) {
        // Counted on the player's first unit, since a dead one loses its buffs.
        std::vector<std::string> counters;
        // Every unit's passive puts its own counter on the same keeper. Braces evaluate from left
        // to right, so the ids are stored as striker, teammate and victim, the order in which the
        // expected counts are written.
        const auto listener = [&](SelectTarget keeper) {
            counters.push_back(Define(Counter()));
            return Fighter{.hp = 50, .skills = {Strike(100), Passive(event, keeper, counters.back())}};
        };
        const Side player{listener(SelectTarget::Self), listener(SelectTarget::tmFirst)};
        // The extra enemy keeps the battle going after the victim's death.
        Start(player, {listener(SelectTarget::opFirst), Fighter{}});
        TakeTurn(Player());
        std::vector<int> counts;
        for (const std::string& id : counters) counts.push_back(Player().buffManager->LayersOf(id));
        EXPECT_EQ(counts, expected) << EnumUtils::GetName(event);
    }
}

TEST_F(Turns, WhenBothSidesFallTheBattleIsLostAndEndsOnce) {
    Start({Fighter{.hp = 10, .skills = {Strike(100)}}}, {Fighter{.hp = 10}});
    // The enemy reflects the whole hit, so the striker falls to its own blow in the same turn.
    Give(Enemy(), Define(Effect(Raise(AttributeValueType::Injury, 100), 9)));
    TakeTurn(Player());
    Run(5);
    EXPECT_EQ(Battle().turnState, TurnState::LOST);
    EXPECT_EQ(ends, 1);
}

TEST_F(Turns, ASideRevivedInTimeFightsOnWithOneTurnAtATime) {
    SkillBaseInfo flurry = Strike(100, SelectTarget::Self);
    // Twelve hits make the turn long enough for the enemy to fall and rise again before it is
    // over. The 5000 HP let the striker survive 1200 damage to itself.
    flurry.hitCount = 12;
    Start({Fighter{.hp = 5000, .skills = {flurry}}}, {Fighter{}});
    Player().SetCurActionValue(101);
    Run(2.2f);
    Kill(Enemy());
    Give(Enemy(), Define(Effect(Only(ModiferType::ReBirth))));
    Run(1.5f);
    // The same turn is still running: neither the death nor the revival may cut it short or start
    // a second one beside it.
    EXPECT_EQ(Battle().turnState, TurnState::PLAYERTURN);
    Run(3);
    EXPECT_EQ(Battle().turnState, TurnState::START);
    EXPECT_EQ(ends, 0);
}

TEST_F(Turns, APendingEndActsNeitherInTheNextBattleNorAfterLeaving) {
    Start({Fighter{}}, {Fighter{}});
    Kill(Enemy());
    // Restarts while the first battle's end is still pending. That end must not reach the new
    // battle.
    Battle().BattleStart();
    Run(1.5f);
    EXPECT_EQ(Battle().turnState, TurnState::NULL_);
    Run(1);
    Kill(Enemy());
    Battle().EndGame();
    Run(3);
    EXPECT_EQ(ends, 0);
}

TEST_F(Turns, AnOpponentsRecordIsTakenWithCare) {
    const auto unknown = std::make_shared<UserMonsterInfo>();
    unknown->ID = 1;
    unknown->MID = 9999;
    const CardPtr odd = MakeCard(1, 1);
    odd->LV = 999;
    odd->SK1_LV = -4;
    // Only whole numbers that fit survive: the empty text, the exponent form and the oversized
    // number are dropped, while -1 and the real skill id stay in their order.
    odd->ALT = {"", "1e9", "99999999999", "-1", std::to_string(odd->SkillId(0))};
    Start(TeamCards{MakeCard(Fighter{.hp = 50000})}, TeamCards{unknown, odd});
    ASSERT_EQ(Battle().Enemy->hand.AllCards.size(), 1u);
    // The unknown card is left out, yet the second keeps position 2. Its level of 999 is brought
    // down to 60.
    EXPECT_EQ(Enemy(2).Info->GetLevel(), 60);
    EXPECT_THAT(Enemy(2).SkillManager->skillDeployerOrder, ElementsAre(-1, odd->SkillId(0)));
    // Shows that the repaired card can really fight, in spite of its negative skill level.
    RunUntil([] { return Player().CurBlood() < 50000; });

    Start(TeamCards{MakeCard(1, 1)}, TeamCards{unknown});
    // With no usable card on the enemy's side the battle is won at the start, and the end is
    // announced once.
    EXPECT_EQ(Battle().turnState, TurnState::WON);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace quorix
