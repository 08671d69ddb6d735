#pragma once

#include "tables/roster.h"

namespace quorix::content {

/// What the art tool is to draw for each skill, one a line: sprite name, glyph, plate, scope badge, kind
/// badge, and the row that it comes from.
std::string ListIcons(const Roster& roster, const Buffs& buffs);

}  // namespace quorix::content
