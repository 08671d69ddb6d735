#pragma once

#include <vector>

#include "common/files.h"
#include "data/design/monster_base_info.h"
#include "tables/kits.h"

namespace quorix::content {

struct Monster {
    /// The skill order `places` (1, 2 or 3 each) for this kind, starting `shift` places in. A passive skill
    /// would waste the turn, so the first skill stands in for it.
    std::vector<int> SkillOrder(std::vector<int> places, int shift) const;

    MonsterBaseInfo info;
    std::string element;
    Kit kit;
};

/// Every monster kind with its stats and skills, in the order of their identifiers.
using Roster = std::vector<Monster>;

Roster ReadRoster(const Path& tables, Buffs& buffs);

/// The `order` column of a stage or a band of rivals.
std::vector<int> ReadOrder(const Row& row, int slotCount);

}  // namespace quorix::content
