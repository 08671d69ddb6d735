/*
 * Resolves a target code into a list of units in two steps: a candidate list is read from the hand
 * of one side, living or dead, and a picker then narrows it. The side is relative to the sponsor,
 * so the same code works for both teams. GetTargets and GetBuffTarget are the entries for skills
 * and buffs, and both lead to Select, except for codes that depend on the targets of a skill.
 * Nothing is cached: each call asks BattleSystem for the hands again, so a result reflects the
 * units as they stand at that moment.
 */
#include "battle/spells/affect_target_factory.h"

#include <algorithm>

#include "battle/flow/battle_system.h"
#include "battle/units/monster_card.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace quorix {
namespace {

using Code = AllEnum::SelectTarget;

// An empty result is logged but still goes back to the caller, which has to cope with having no
// unit to act on.
Units WarnIfEmpty(Units targets) {
    if (targets.empty()) Log::Warning("TargetIsNull");
    return targets;
}

}  // namespace

Units AffectTargetFactory::GetTargets(MonsterCard& sponsor, Code target) {
    return WarnIfEmpty(Select(sponsor, target));
}

// `skillTarget` has to be answered here, because Select has no case for it and would return an
// empty list. `exceptSkillTarget` also gets a meaning here that differs from the one in Select.
Units AffectTargetFactory::GetBuffTarget(MonsterCard& attacker, const Units& targets, Code type) {
    if (type == Code::skillTarget) return targets;
    return type == Code::exceptSkillTarget ? GetExceptTarget(targets) : GetTargets(attacker, type);
}

// With A, B and C alive and B excepted, the result is A and C. The first entry decides the side
// and is dereferenced, so it must not be null. An empty `Excepts` gives no side to look at and
// yields an empty list.
Units AffectTargetFactory::GetExceptTarget(const Units& Excepts) {
    Units others = Excepts.empty() ? Units{} : TeamList(Excepts.front()->Side());
    for (MonsterCard* except : Excepts) std::erase(others, except);
    return WarnIfEmpty(std::move(others));
}

// Row and column codes work on `CardIndex`, the position from 1 to 6 that `ColumnDic` and `RowDic`
// list, and not on an index into the candidate list.
Units AffectTargetFactory::Select(MonsterCard& sponsor, Code target) {
    constexpr int kScatteredPicks = 5;
    const OwnerType side = sponsor.Side();
    const int position = sponsor.CardIndex;
    switch (target) {
        case Code::opRandom: return Get_A_Random(OpponentList(side));
        case Code::opFiveRandom: return Get_Five_Random(OpponentList(side), kScatteredPicks);
        case Code::opFirst: return Get_A_First(OpponentList(side));
        case Code::opLast: return Get_A_Last(OpponentList(side));
        case Code::opHighBoold: return Get_A_HighBoold(OpponentList(side));
        case Code::opLowBoold: return Get_A_LowBoold(OpponentList(side));
        case Code::opAll: return OpponentList(side);
        case Code::opSamePos: return Get_A_SamePos(OpponentList(side), position);
        case Code::opFrontRow: return Get_FrontRow(OpponentList(side));
        case Code::opBackRow: return Get_BackRow(OpponentList(side));
        case Code::opFrontCol: return Get_FrontCol(OpponentList(side), position);
        case Code::opBackCol: return Get_BackCol(OpponentList(side), position);
        case Code::Self: return GetSelf(sponsor);
        // Passing the sponsor takes it out of the draw, so a sponsor that is the only living unit
        // of its team gets an empty list.
        case Code::tmRandom: return Get_A_Random(TeamList(side), &sponsor);
        case Code::tmRandomDie: return GetARandomDie(TeamDieList(side));
        case Code::tmFirst: return Get_A_First(TeamList(side));
        case Code::tmLast: return Get_A_Last(TeamList(side));
        case Code::tmHighBoold: return Get_A_HighBoold(TeamList(side));
        case Code::tmLowBoold: return Get_A_LowBoold(TeamList(side));
        case Code::tmFrontRow: return Get_FrontRow(TeamList(side));
        case Code::tmBackRow: return Get_BackRow(TeamList(side));
        case Code::tmAll: return TeamList(side);
        case Code::tmAllExceptSelf: return Get_List_ExceptSelf(TeamList(side), &sponsor);
        case Code::tmAllDie: return TeamDieList(side);
        case Code::tmAllDieExceptSelf: return GetAllDie_ExceptSelf(TeamDieList(side), &sponsor);
        case Code::tmFrontCol: return Get_FrontCol(TeamList(side), position);
        // Without a skill's targets to leave out, `exceptSkillTarget` means the back of the column.
        case Code::exceptSkillTarget:
        case Code::tmBackCol: return Get_BackCol(TeamList(side), position);
        // Handed back as the sponsor holds it, without a check here that those units are still
        // alive.
        case Code::lastTimeTargets: return sponsor.AttackTarget;
        default: return {};
    }
}

Actor& AffectTargetFactory::Player() {
    return *BattleSystem::Instance().Player;
}

Actor& AffectTargetFactory::Enemy() {
    return *BattleSystem::Instance().Enemy;
}

// For a sponsor on the player's side this reads the enemy's hand, and for any other side the
// player's. TeamList and TeamDieList make the opposite choice.
Units AffectTargetFactory::OpponentList(OwnerType type) {
    return (type == OwnerType::Player ? Enemy() : Player()).hand.GetAliveCards();
}

Units AffectTargetFactory::TeamList(OwnerType type) {
    return (type == OwnerType::Player ? Player() : Enemy()).hand.GetAliveCards();
}

Units AffectTargetFactory::TeamDieList(OwnerType type) {
    return (type == OwnerType::Player ? Player() : Enemy()).hand.GetDieCards();
}

Units AffectTargetFactory::Get_A_Random(const Units& infos, const MonsterCard* sponsor) {
    const Units others = Get_List_ExceptSelf(infos, sponsor);
    if (others.empty()) return {};
    // The index must stay below the size, so this relies on Range leaving out its upper bound:
    // three candidates allow 0, 1 and 2.
    return {others[static_cast<size_t>(Random::Range(0, static_cast<int>(others.size())))]};
}

// Every round draws from the full list, so a single candidate with a count of 5 is returned five
// times and takes five hits. The emptiness test in the loop also protects `front()`, since
// Get_A_Random has nothing to give for an empty list.
Units AffectTargetFactory::Get_Five_Random(const Units& infos, int count) {
    Units picks;
    for (int i = 0; i < count && !infos.empty(); ++i) picks.push_back(Get_A_Random(infos).front());
    return picks;
}

Units AffectTargetFactory::Get_A_First(const Units& infos) {
    return infos.empty() ? Units{} : Units{infos.front()};
}

Units AffectTargetFactory::Get_A_Last(const Units& infos) {
    return infos.empty() ? Units{} : Units{infos.back()};
}

// Of units with 80, 120 and 120 the second is picked, because max_element keeps the first of equal
// values. The empty case must be caught first, as there would be no element to dereference.
Units AffectTargetFactory::Get_A_HighBoold(const Units& infos) {
    return infos.empty() ? Units{} : Units{*std::ranges::max_element(infos, {}, &MonsterCard::CurBlood)};
}

Units AffectTargetFactory::Get_A_LowBoold(const Units& infos) {
    return infos.empty() ? Units{} : Units{*std::ranges::min_element(infos, {}, &MonsterCard::CurBlood)};
}

// Filters by position instead of indexing, because the candidate list has gaps. With units left at
// 1, 3 and 6, position 3 sits at index 1. If nobody in the list holds the position, the result is
// empty.
Units AffectTargetFactory::Get_A_SamePos(Units infos, int CardIndex) {
    std::erase_if(infos, [CardIndex](const MonsterCard* unit) { return unit->CardIndex != CardIndex; });
    return infos;
}

// For the back row 4, 5, 6, candidates at 2, 4 and 6 are reduced to those at 4 and 6, still in
// their old order.
Units AffectTargetFactory::InRow(Units infos, const Row& row) {
    std::erase_if(infos,
                  [&](const MonsterCard* unit) { return std::ranges::count(row, unit->CardIndex) == 0; });
    return infos;
}

// Position 5 belongs to the column 2, 5, so the unit at 2 is returned. A position outside 1 to 6
// has no column and gives an empty list.
Units AffectTargetFactory::Get_FrontCol(Units infos, int CardIndex) {
    const auto column = GetColumnIntArray(CardIndex);
    return column ? Get_A_SamePos(std::move(infos), column->front()) : Units{};
}

Units AffectTargetFactory::Get_BackCol(Units infos, int CardIndex) {
    const auto column = GetColumnIntArray(CardIndex);
    return column ? Get_A_SamePos(std::move(infos), column->back()) : Units{};
}

// Compares pointers, so only this very unit is dropped. Get_A_Random passes null by default, which
// matches no unit and leaves the list whole.
Units AffectTargetFactory::Get_List_ExceptSelf(Units infos, const MonsterCard* sponsor) {
    std::erase(infos, sponsor);
    return infos;
}

// A single dead unit is returned without drawing a random number. An empty list goes on to
// Get_A_Random, which returns it empty.
Units AffectTargetFactory::GetARandomDie(const Units& dieInfos) {
    return dieInfos.size() == 1 ? dieInfos : Get_A_Random(dieInfos);
}

Units AffectTargetFactory::GetAllDie_ExceptSelf(Units dieInfos, const MonsterCard* sponsor) {
    return Get_List_ExceptSelf(std::move(dieInfos), sponsor);
}

std::optional<AffectTargetFactory::Column> AffectTargetFactory::GetColumnIntArray(int CardIndex) {
    for (const Column& column : ColumnDic) {
        if (std::ranges::count(column, CardIndex) > 0) return column;
    }
    return std::nullopt;
}

// Resolves the code afresh, so for a random code the units listed need not be those that a skill
// gets.
void AffectTargetFactory::PrintResult(MonsterCard& sponsor, Code type) {
    std::string text = fmt::format("目标 {}\n\n", EnumUtils::GetName(type));
    for (const MonsterCard* unit : GetTargets(sponsor, type)) {
        text += fmt::format("位置 {} : {} 所属阵营 {}\n", unit->CardIndex, unit->Kind().name,
                            EnumUtils::GetName(unit->Side()));
    }
    Log::Info("{}", text);
}

void AffectTargetFactory::PrintAll(MonsterCard& sponsor) {
    constexpr const char* kRule = "===================PrintAll=========================";
    Log::Info("{}", kRule);
    Log::Info("发起者 位置 {} {}所属阵营 {}\n", sponsor.CardIndex, sponsor.Kind().name,
              EnumUtils::GetName(sponsor.Side()));
    for (int code = 0; code <= static_cast<int>(Code::tmAll); code += 10) PrintResult(sponsor, Code{code});
    PrintResult(sponsor, Code::tmBackCol);
    Log::Info("{}", kRule);
}

}  // namespace quorix
