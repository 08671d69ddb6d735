#pragma once

#include <string>

#include "art/art_library.h"

namespace quorix::content {

/// The drawing as a self-contained SVG document of plain shapes and gradients, which is all the rasteriser
/// knows: parts are pasted in, and placeholders, paints, stars, outlines and repeats are written out. See
/// docs/art.md.
std::string ExpandToPlainSvg(const ArtLibrary& library, const Drawing& drawing);

}  // namespace quorix::content
