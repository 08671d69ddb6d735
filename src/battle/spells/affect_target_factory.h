#pragma once

#include <array>
#include <optional>

#include "battle/battle_types.h"

namespace quorix {

class Actor;

/// Turns a target code into the units that a skill or buff affects. No code falls back on another unit: a
/// result may be empty.
class AffectTargetFactory {
public:
    using Column = std::array<int, 2>;
    using Row = std::array<int, 3>;
    /// The front and the back position of each column, and the positions of the front and the back row.
    static constexpr std::array<Column, 3> ColumnDic{{{1, 4}, {2, 5}, {3, 6}}};
    static constexpr std::array<Row, 2> RowDic{{{1, 2, 3}, {4, 5, 6}}};

    static Units GetTargets(MonsterCard& sponsor, AllEnum::SelectTarget target);
    /// Also knows the two codes that refer to `targets`, the targets of the skill that places the buff.
    static Units GetBuffTarget(MonsterCard& attacker, const Units& targets, AllEnum::SelectTarget type);
    /// The other living units on the side of the first of `Excepts`.
    static Units GetExceptTarget(const Units& Excepts);

    // Candidates, in slot order, for a sponsor of that side.
    static Actor& Player();
    static Actor& Enemy();
    static Units OpponentList(OwnerType type);
    static Units TeamList(OwnerType type);
    static Units TeamDieList(OwnerType type);

    // Pickers. Ties go to the earliest candidate.
    static Units Get_A_Random(const Units& infos, const MonsterCard* sponsor = nullptr);
    /// Independent picks, so a unit may come up more than once.
    static Units Get_Five_Random(const Units& infos, int count);
    static Units Get_A_First(const Units& infos);
    static Units Get_A_Last(const Units& infos);
    static Units Get_A_HighBoold(const Units& infos);
    static Units Get_A_LowBoold(const Units& infos);
    static Units Get_A_SamePos(Units infos, int CardIndex);
    static Units Get_FrontRow(Units infos) { return InRow(std::move(infos), RowDic.front()); }
    static Units Get_BackRow(Units infos) { return InRow(std::move(infos), RowDic.back()); }
    static Units Get_FrontCol(Units infos, int CardIndex);
    static Units Get_BackCol(Units infos, int CardIndex);
    static Units GetSelf(MonsterCard& card) { return {&card}; }
    static Units Get_List_All(Units infos) { return infos; }
    static Units Get_List_ExceptSelf(Units infos, const MonsterCard* sponsor);
    static Units GetARandomDie(const Units& dieInfos);
    static Units GetAllDie(Units dieInfos) { return dieInfos; }
    static Units GetAllDie_ExceptSelf(Units dieInfos, const MonsterCard* sponsor);
    static std::optional<Column> GetColumnIntArray(int CardIndex);

    // Diagnostics.
    static void PrintResult(MonsterCard& sponsor, AllEnum::SelectTarget type);
    static void PrintAll(MonsterCard& sponsor);

private:
    static Units Select(MonsterCard& sponsor, AllEnum::SelectTarget target);
    static Units InRow(Units infos, const Row& row);
};

}  // namespace quorix
