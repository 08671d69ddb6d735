/*
 * Turns made-up fighters into ordinary cards by defining skills and a monster kind for each in the
 * static tables, then has the real battle system play a match with them. Both teams travel through
 * the static fields of `GameData`, which are filled before the battle starts. A test then steers
 * the fight by filling a unit's gauge, deploying buffs and forcing rolls. New skills, kinds, cards
 * and unnamed buffs all draw their identifiers from one counter, so none of these collide.
 */
#include "support/battle/battle_rig.h"

#include <algorithm>

#include "battle/flow/monster_factory.h"
#include "battle/spells/buff_deployer.h"
#include "battle/spells/monster_skill_manager.h"
#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/random.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"

namespace quorix {
namespace {

/// Beyond every identifier of the game's own records and cards.
int nextId = 100'000;

// What a kind's record holds for each point that a level 1 card has.
constexpr int kRecordPerStat = 100;
// A fighter with speed 1 gets a record of 20, and one with attack 100 a record of 10,000 at 100
// per point.
constexpr int kRecordPerSpeed = 20;

// The side must not have more entries than the team has slots, since the results are written
// straight into it. Slots beyond a shorter side keep their default.
TeamCards MakeTeam(const Side& side) {
    TeamCards team;
    std::ranges::transform(side, team.begin(),
                           [](const auto& fighter) { return fighter ? MakeCard(*fighter) : nullptr; });
    return team;
}

MonsterCard& UnitAt(const Actor& side, int position) {
    // Compares the unit's own `CardIndex`, not its place in the list, so gaps in a side do not
    // shift the positions.
    const auto unit = std::ranges::find(side.hand.AllCards, position, &MonsterCard::CardIndex);
    if (unit == side.hand.AllCards.end()) throw UiError("No unit stands at " + std::to_string(position));
    return **unit;
}

}  // namespace

CardPtr MakeCard(const Fighter& fighter) {
    StaticDataRoot& tables = StaticDataRoot::Instance();
    std::vector<SkillBaseInfo> skills = fighter.skills;
    // Pads with passive skills, so that the three lookups below always find an entry. A fighter
    // with one skill gets two passive ones after it.
    skills.resize(UserMonsterInfo::kSkillCount, {.SkillType = AllEnum::SkillType::Passive});
    for (SkillBaseInfo& skill : skills) {
        // Replaces whatever identifier the test gave. The skills are defined first because the
        // kind refers to them by these numbers.
        skill.ID = ++nextId;
        tables.GetSkillBaseData().Define(skill);
    }
    const MonsterBaseInfo& kind = tables.GetMonsterBaseData().Define({
        .ID = ++nextId,
        .name = "木人",
        .rare = "N",
        .attack = fighter.attack * kRecordPerStat,
        .blood = fighter.hp * kRecordPerStat,
        .defence = fighter.defence * kRecordPerStat,
        .speed = fighter.speed * kRecordPerSpeed,
        .critRate = fighter.critRate,
        .critDemage = fighter.critDamage,
        .effectHit = fighter.effectHit,
        .effectDefence = fighter.effectDefence,
        .skill1 = skills[0].ID,
        .skill2 = skills[1].ID,
        .skill3 = skills[2].ID,
    });
    return MakeCard(kind.ID, 1);
}

CardPtr MakeCard(int monsterKind, int level) {
    CardPtr card = MonsterFactory::GetAMonster(level, monsterKind);
    // Gives each card its own identifier, even when two are of the same kind and level.
    card->ID = ++nextId;
    UseAllSkills(*card);
    return card;
}

void UseAllSkills(UserMonsterInfo& card) {
    for (int i = 0; i < UserMonsterInfo::kSkillCount; ++i) {
        const SkillBaseInfo* skill =
            StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(card.SkillId(i));
        // "X" stands in the slot of a passive skill, and the skill's identifier as text in that of
        // any other. Each skill of the card must be in the table, as the record is read directly.
        card.ALT[i] = skill->SkillType == AllEnum::SkillType::Passive ? "X" : std::to_string(skill->ID);
    }
}

BattleRig::BattleRig() {
    SignIn(Account());
}

BattleRig::~BattleRig() {
    // The forced rolls are static and would otherwise outlive this rig.
    Random::Force({});
}

void BattleRig::Start(const Side& player, const Side& enemy) {
    Start(MakeTeam(player), MakeTeam(enemy));
    RunUntil([] { return Battle().turnState != TurnState::NULL_; });
}

void BattleRig::Start(const TeamCards& player, const TeamCards& enemy) {
    UIPanelMgr::Instance().CloseAll();
    // Mode and teams have to be in place before the battle starts, because a match takes its teams
    // from here.
    GameData::gameMode = GameMode::Match;
    GameData::UserFightCardInfos = player;
    GameData::ArenaUserMonsterInfos = enemy;
    MyTool::OpenUIPanel(UIPanelName::BattlePanel);
    Battle().BattleStart();
}

MonsterCard& BattleRig::Player(int position) {
    return UnitAt(*Battle().Player, position);
}

MonsterCard& BattleRig::Enemy(int position) {
    return UnitAt(*Battle().Enemy, position);
}

bool BattleRig::IsOver() {
    return Battle().turnState == TurnState::WON || Battle().turnState == TurnState::LOST;
}

std::string BattleRig::Define(BuffInfo buff) {
    if (buff.ID.empty()) buff.ID = std::to_string(++nextId);
    return StaticDataRoot::Instance().GetBuffData().Define(std::move(buff)).ID;
}

void BattleRig::Place(const std::string& buffId, MonsterCard& caster, MonsterCard& target) {
    // The caster needs at least one skill, since the first one is named as the source of the buff.
    BuffDeployer::Instance().Deploy(caster, {&target}, {buffId}, caster.SkillManager->skillList.front());
}

void BattleRig::TakeTurn(MonsterCard& unit) {
    unit.SetCurActionValue(MonsterCard::kFullGauge + 1);
    // The state may still be START from before, so one frame has to pass first. Otherwise the wait
    // below could end before the turn has begun.
    Step();
    RunUntil([] { return Battle().turnState == TurnState::START || IsOver(); });
}

void BattleRig::ForceRolls(int roll) {
    Random::Force(
        [roll](int from, int to) { return from == 1 && to == 101 ? std::optional(roll) : std::nullopt; });
}

}  // namespace quorix
