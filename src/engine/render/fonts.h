#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/text_layout.h"

namespace quorix {

/// One character at one size in pixels.
struct GlyphShape {
    FontFace face = FontFace::Body;
    char32_t character = 0;
    bool italic = false;
    float pixelSize = 0;
    /// Above 0 the shape is that of the outline, with a stroke this many pixels wide.
    float outlineWidth = 0;
    /// A fraction of a pixel to the right.
    float shift = 0;

    auto operator<=>(const GlyphShape&) const = default;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    /// From the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The system's fonts, opened on first use. Each function throws std::runtime_error when the system has no
/// Chinese font. Main thread only.
namespace Fonts {

void Open();

/// In text sizes. It is the same at every size, so a text breaks alike in every window.
float Advance(FontFace face, char32_t character);

GlyphBitmap Rasterise(const GlyphShape& shape);

}  // namespace Fonts

}  // namespace quorix
