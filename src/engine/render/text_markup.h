#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"

namespace quorix {

/// The characters of UTF-8 `text`, not yet placed. With `readTags` the colour, italic and bold tags are
/// applied and left out; anything else in angle brackets stays text.
std::vector<PlacedGlyph> ReadCharacters(std::string_view text, bool readTags);

}  // namespace quorix
