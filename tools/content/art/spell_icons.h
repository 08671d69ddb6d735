#pragma once

#include <string_view>
#include <vector>

#include "art/art_library.h"

namespace quorix::content {

/// The drawings for a list of skill icons, one a line, with `-` for no badge:
///     <name> <glyph> <plate> [<left badge> [<right badge>]] [from <origin>]
/// A faulty line throws with the word and its origin, or else with `list_name` and its number.
std::vector<Drawing> ReadSpellIcons(const ArtLibrary& library, std::string_view list_name,
                                    const std::string& list);

}  // namespace quorix::content
