#pragma once

#include <array>
#include <set>

#include "tables/game_limits.h"
#include "tables/moves.h"

namespace quorix::content {

using Kit = std::array<Skill, kSkillsPerKind>;

/// Makes the finished skills of each kind from its row of kits.tsv.
class KitReader {
public:
    /// Some skills need a buff of their own, which is added to `buffs`.
    KitReader(Moves moves, Buffs& buffs) : moves_(std::move(moves)), buffs_(buffs) {}

    Kit Read(const Row& row, int monsterId);

private:
    Skill ReadSkill(const Row& row, std::string_view column, int skillId);
    void DeferIfNeeded(const Row& row, SkillBaseInfo& skill);

    Moves moves_;
    Buffs& buffs_;
    std::set<std::string> names_;
};

}  // namespace quorix::content
