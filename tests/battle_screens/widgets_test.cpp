/*
 * Reads the battle screen's widgets while a small made-up battle runs: action dialog, health bars,
 * unit panel, buff icons and combat log. Each test starts fighters with known skills, causes one
 * event through a turn, a buff or a cure, and lets a set time pass before it looks. Much of what
 * is checked depends on that timing, since bars trail, icons count down and log lines appear one
 * after another. Two tests also run the battle to its end to see that its panels close.
 */
#include "battle/records.h"
#include "battle/screens/battle_card_panel.h"
#include "battle/screens/combat_log.h"
#include "engine/ui/image.h"

namespace quorix {
namespace {

using testing::ElementsAre;

using BattleScreen = BattleTest;

// The "--" in the description is a placeholder that the unit panel fills with the percentage.
SkillBaseInfo Described(std::string name, int cost, int percent) {
    SkillBaseInfo skill = Strike(percent);
    skill.name = std::move(name);
    skill.cost = cost;
    skill.des = "造成--%的伤害";
    return skill;
}

TEST_F(BattleScreen, ATurnShowsWhoActsOnWhomAndWithWhatResult) {
    Start({Fighter{.skills = {Described("重击", 2, 250)}}, Fighter{}}, {Fighter{}});
    EXPECT_EQ(TextOf("Player/Amount"), "3");
    // One above a full gauge puts this fighter ahead of the others, so the first turn is certainly
    // its own.
    Player().SetCurActionValue(MonsterCard::kFullGauge + 1);
    Step(2);
    EXPECT_EQ(TextOf("ActionDialog"), "重击");
    // The skill's cost of 2 is taken from the 3 points as soon as the action is announced.
    EXPECT_EQ(TextOf("Player/Amount"), "1");
    EXPECT_TRUE(IsShown("PlayerSlots/1/Halo"));
    EXPECT_EQ(FindAll("Halo").size(), 1);
    EXPECT_EQ(FindAll("Marker/Acting").size(), 1);

    RunUntilShown("ToastText_Spell");
    EXPECT_EQ(TextOf("ToastText_Spell/Amount"), "250");
    // The icon must have reached the target by the time the damage number appears.
    EXPECT_LT(Length(Find("SkillIcon")->Position() - Enemy().Owner()->Position()), 1);
    Step();
    // 250 damage leaves three quarters of the health. The front bar drops at once, while the bar
    // behind it still shows the loss and catches up within the next two seconds.
    EXPECT_FLOAT_EQ(Get<Image>("EnemySlots/Hp/Fill")->FillAmount(), 0.75f);
    EXPECT_GT(Get<Image>("EnemySlots/LostHp/Fill")->FillAmount(), 0.9f);

    Run(2);
    EXPECT_FLOAT_EQ(Get<Image>("EnemySlots/LostHp/Fill")->FillAmount(), 0.75f);
    for (const char* gone : {"Halo", "Acting", "ActionDialog", "ToastText_Spell", "SkillIcon"}) {
        EXPECT_TRUE(FindAll(gone).empty()) << gone;
    }
}

TEST_F(BattleScreen, TheUnitPanelFollowsTheBattleAndClosesAtItsEnd) {
    Start({Fighter{.skills = {Described("重击", 2, 250), Described("轻击", 0, 80)}}}, {Fighter{}});
    Press("PlayerSlots/Details");
    const auto introduction = [this] {
        return std::vector{TextOf("SpellName"), TextOf("BattleCardPanel/Cost"), TextOf("Description")};
    };
    EXPECT_THAT(introduction(), ElementsAre("重击", "2", "造成250%的伤害"));
    const auto order = Get<BattleCardPanel>("BattleCardPanel")->SpellOrder;
    Press(order[1].Get());
    EXPECT_THAT(introduction(), ElementsAre("轻击", "0", "造成80%的伤害"));
    // This place holds no skill, so the panel has to fall back to its blank texts instead of
    // keeping those of the previous skill.
    Press(order[2].Get());
    EXPECT_THAT(introduction(), ElementsAre("技能名称", "0", "--"));
    EXPECT_TRUE(order[3]->LockIcon->IsShown());

    EXPECT_EQ(TextOf("Attack/Value"), "100 \t<color=#00BFFF>(0)</color>");
    Give(Player(), Define(Effect(Raise(AttributeValueType::Attack, 20), 60)));
    TakeTurn(Player());
    // The first number is the total and the one in brackets the part that the buff added.
    EXPECT_EQ(TextOf("Attack/Value"), "120 \t<color=#00BFFF>(20)</color>");

    Kill(Enemy());
    RunUntil(IsOver);
    EXPECT_FALSE(IsShown("BattleCardPanel"));
}

TEST_F(BattleScreen, ABuffIconCountsDownAndDescribesItsBuffWhileHeld) {
    Start({Fighter{.skills = {Described("重击", 0, 250)}}}, {Fighter{}});
    BuffInfo timed = Effect(Raise(AttributeValueType::Attack, 20), 4);
    timed.Desc = "攻击提升--点";
    Give(Player(), Define(timed));
    const std::string stacking = Define(Counter());
    for (int layer = 0; layer < 3; ++layer) Give(Enemy(), stacking);
    EXPECT_EQ(TextOf("EnemySlots/BuffIcon"), "3");
    // This buff shows a count of layers and no countdown, so its mask stays off.
    EXPECT_FALSE(Get<Image>("EnemySlots/mask")->IsEnabled());

    Run(1);
    // One of the four seconds has passed, which leaves 0.75 of the mask.
    EXPECT_NEAR(Get<Image>("PlayerSlots/mask")->FillAmount(), 0.75f, 0.03f);
    PointerDown(PointOn("PlayerSlots/BuffIcon"));
    // The placeholder shows 250, the figure given to the fighter's skill, and not the 20 of the
    // modifier.
    RunUntilSeen("攻击提升250点", 1);
    PointerUp();
    EXPECT_FALSE(IsShown("ToolTipPanel"));
    EXPECT_FALSE(IsShown("BattleCardPanel"));

    PointerDown(PointOn("PlayerSlots/BuffIcon"));
    // Held beyond the end of the four-second buff: the tooltip must go with the icon although the
    // pointer is still down.
    Run(3.5f);
    EXPECT_FALSE(IsShown("ToolTipPanel")) << "it outlives its buff";
    PointerUp();
}

TEST_F(BattleScreen, ABuffIconFollowsLayersThatWearOff) {
    Start({Fighter{}}, {Fighter{}});
    BuffInfo fading = Counter();
    fading.TimeSource.Num = 2;
    // The time runs out for one layer after another instead of for the whole buff.
    fading.BuffShutDownType = BuffShutDownType::Layer;
    const std::string id = Define(fading);
    for (int layer = 0; layer < 3; ++layer) Give(Enemy(), id);
    // A single layer shows no number. Steps of 2.1 seconds land just after each two-second expiry,
    // so the last one, at 6.3, finds the icon gone.
    for (const char* count : {"3", "2", ""}) {
        EXPECT_EQ(TextOf("EnemySlots/BuffIcon/Text"), count);
        Run(2.1f);
    }
    EXPECT_FALSE(IsShown("BuffIcon"));
}

TEST_F(BattleScreen, EachEffectWritesItsOwnLineIntoTheLog) {
    Start({Fighter{}}, {Fighter{}});
    Press("LogBtn");
    ModifierInfo fewerPoints = Raise(AttributeValueType::Defence, -5);
    // Turns the change from a percentage into points, which the log words differently.
    fewerPoints.AttributeValue.IsFixed = false;
    BuffInfo bleeding = Effect(HurtByAttack(35));
    bleeding.stateType = MonsterStateType::Bleed;
    ModifierInfo charge = Only(ModiferType::Charge);
    charge.charge.NumSource = NumSourceType::SetValue;
    charge.charge.FixedNum = 20;

    const std::string name = "<i><color=#CD5C5C>木人</color></i> ";
    const std::pair<BuffInfo, std::string> cases[] = {
        {Effect(Raise(AttributeValueType::Attack, 10)), name + "攻击力提升10% 攻击力"},
        {Effect(fewerPoints), name + "防御 降低了-5点 防御"},
        {bleeding, name + "流血受到35点伤害"},
        {Effect(ShieldOfHp(10)), name + "得到护盾保护"},
        {Effect(Only(ModiferType::ReBirth)), name + "复活了"},
        {Effect(charge), "敌人获得 充能 +20"},
    };
    for (const auto& [buff, line] : cases) {
        Give(Enemy(), Define(buff));
        Run(0.3f);
        EXPECT_EQ(TextOf(FindAll("LogLine").back()), line);
    }
    // The log names the full charge of 20, yet the pool ends at 10.
    EXPECT_EQ(Battle().Enemy->Mp(), 10);
}

TEST_F(BattleScreen, TheLogRevealsLinesOneByOneAndKeepsTheLastHundred) {
    Start({Fighter{}}, {Fighter{}});
    EXPECT_FALSE(IsShown("Drawer"));
    Press("LogBtn");
    Run(0.5f);
    for (int amount = 1; amount <= 120; ++amount) Player().Cure(static_cast<float>(amount));
    // All 120 cures happen at once, but the log lets their lines in one at a time.
    EXPECT_EQ(FindAll("LogLine").size(), 1);
    Run(1.4f);
    EXPECT_EQ(FindAll("LogLine").size(), 10);

    Run(20);
    ASSERT_EQ(FindAll("LogLine").size(), 100);
    EXPECT_EQ(TextOf(FindAll("LogLine").back()), "<i><color=#1E90FF>木人</color></i> 受到治疗血量回复120");
    EXPECT_TRUE(CanPress(FindAll("LogLine").back())) << "the list does not follow its newest line";

    Kill(Enemy());
    RunUntil(IsOver);
    Run(0.5f);
    EXPECT_FALSE(IsShown("Drawer"));
    Start({Fighter{}}, {Fighter{}});
    // The log is shared between battles, so a new start has to empty it.
    EXPECT_TRUE(CombatLog::Instance().itemList.empty());
}

}  // namespace
}  // namespace quorix
