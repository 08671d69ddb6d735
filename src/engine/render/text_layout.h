#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quorix {

/// A character that the heading face lacks is taken from the body face.
enum class FontFace : std::uint8_t { Body, Heading };
enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// What becomes of a text that does not fit its box.
enum class TextOverflow : std::uint8_t {
    Overflow,
    /// Made smaller until it fits; what still does not fit at `minSize` ends in an ellipsis.
    Shrink,
    Ellipsis,
};

struct TextStyle {
    FontFace face = FontFace::Body;
    float size = 25;
    float minSize = 12;
    Color color{1, 1, 1, 1};
    /// When set, each line runs from `color` at its top to this colour at its bottom.
    std::optional<Color> gradientBottom;
    /// When set, the text has an outline of this colour, which is repeated slightly lower.
    std::optional<Color> outline;
    /// The width of the outline's stroke, half of which shows, as a fraction of the size.
    float outlineWidth = 0.2f;
    /// From one baseline to the next, as a multiple of the size.
    float lineHeight = 1.3f;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Reads <color=#RRGGBB[AA]>, <color=red>, <i> and <b>. Must be off for text that a player typed.
    bool richText = true;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    /// Where the character begins in the text, in bytes.
    std::uint32_t offset = 0;
    /// The pen on the baseline.
    Vec2 position{0, 0};
    float advance = 0;
    /// From a colour tag; it replaces the style's colour and gradient.
    std::optional<Color> color;
    bool italic = false;
};

/// A text set in a box. Positions are relative to the box's top left corner, y up (so y is negative).
struct TextLayout {
    /// With the size that the text ended up with.
    TextStyle style;
    std::vector<PlacedGlyph> glyphs;
    /// The room that the lines take.
    Rect bounds;
    int lineCount = 0;
    bool truncated = false;

    /// The x of a caret before the character at a byte offset, or after the last one. For single lines.
    float CaretX(std::size_t offset) const;
};

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Sets UTF-8 `text` in a box of the given size. Costs microseconds per character, so keep the result for
/// as long as text, style and box stay the same. Needs no window. Main thread only.
std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The room that `text` wants at its full size when lines may be `maxWidth` long.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = kUnbounded);

}  // namespace quorix
