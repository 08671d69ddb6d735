#pragma once

#include <map>
#include <string>

#include "data/design/skill_base_info.h"
#include "tables/buffs.h"

namespace quorix::content {

/// A skill's mechanics with the glyph of its icon. A move is a skill without identifier, name and
/// description.
struct Skill {
    SkillBaseInfo info;
    std::string glyph;
    /// The row that names the glyph. Only the art tool knows the glyphs, and it blames this row for a wrong
    /// one.
    std::string glyphOrigin;
};

using Moves = std::map<std::string, Skill>;

/// Reads moves.tsv.
Moves ReadMoves(const Table& table, const Buffs& buffs);

bool AimsAtOpponents(AllEnum::SelectTarget target);

}  // namespace quorix::content
