#pragma once

#include <string_view>
#include <vector>

#include "art/art_library.h"

namespace quorix::content {

/// The drawings for a list of skill icons, one a line: `<name> <glyph> <plate> [<left badge> [<right
/// badge>]]`, with `-` for no badge. A faulty line throws with `list_name`, its number and the word.
std::vector<Drawing> ReadSpellIcons(const ArtLibrary& library, std::string_view list_name,
                                    const std::string& list);

}  // namespace quorix::content
