/*
 * Breaks a text into lines, shrinks or cuts it to a box, and gives each character a pen position.
 * Advances and line widths are kept in text sizes, so a new size needs new line breaks but no new
 * advances. Lines are broken once on construction and again after each shrink step; placing comes
 * last, since it cuts the lines for good. Measuring takes the same path but stops after the first
 * break.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/fonts.h"
#include "engine/render/line_breaking.h"
#include "engine/render/text_markup.h"

namespace quorix {

namespace {

constexpr char32_t kEllipsis = U'…';
// In text sizes. With it Chinese characters sit in the middle of their line.
constexpr float kBaselineBelowMiddle = 0.37f;
// Lets a text fit the very box that was measured for it.
constexpr float kFitTolerance = 0.01f;
constexpr float kShrinkStep = 0.5f;

// The part of the spare room that goes before the text: Left 0, Center 0.5, Right 1. It relies on
// the order of the enumerators.
float Share(HorizontalAlign align) {
    return static_cast<float>(align) / 2;
}
float Share(VerticalAlign align) {
    return static_cast<float>(align) / 2;
}

/// A text on its way into a box. Widths are in text sizes until the glyphs are placed.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
        : glyphs_(ReadCharacters(text, style.richText)), style_(style), box_(box) {
        style_.size = std::max(style_.size, 1.0f);
        for (const PlacedGlyph& glyph : glyphs_) {
            characters_.push_back(glyph.character);
            // A line feed has no width but keeps its slot, so that glyphs_, characters_ and
            // advances_ share their indices.
            advances_.push_back(glyph.character == U'\n' ? 0 : Fonts::Advance(style.face, glyph.character));
        }
        Break();
    }

    Vec2 Extent() const {
        if (glyphs_.empty()) return {0, 0};
        return Vec2{WidestLine(), style_.lineHeight * static_cast<float>(lines_.size())} * style_.size;
    }

    void ShrinkToFit() {
        const float smallest = std::max(style_.minSize, 1.0f);
        while (!Fits() && style_.size > smallest) {
            // From 25 down to 12 this takes at most 26 steps, and the last one lands exactly on
            // the smallest size. Each step breaks the lines anew, as a smaller size lets more
            // characters into the same width.
            style_.size = std::max(smallest, style_.size - kShrinkStep);
            Break();
        }
    }

    TextLayout Place() {
        const bool truncate = style_.overflow != TextOverflow::Overflow && !glyphs_.empty() && !Fits();
        const bool linesDropped = truncate && lines_.size() > LinesThatFit();
        if (linesDropped) lines_.resize(LinesThatFit());

        TextLayout layout{
            .style = style_, .lineCount = static_cast<int>(lines_.size()), .truncated = truncate};
        layout.glyphs.reserve(glyphs_.size());
        const float lineHeight = style_.lineHeight * style_.size;
        const float height = lineHeight * static_cast<float>(lines_.size());
        const float top = -Indent(box_.y, height, Share(style_.vertical));
        float baseline = top - lineHeight / 2 - kBaselineBelowMiddle * style_.size;
        float widest = 0;
        for (TextLine& line : lines_) {
            const bool cut =
                (truncate && line.width > MaxWidth()) || (linesDropped && &line == &lines_.back());
            // Changes the line's width and end, so it must come before the line is aligned and
            // measured.
            if (cut) MakeRoomForEllipsis(line);
            PlaceLine(line, cut, baseline, layout.glyphs);
            widest = std::max(widest, line.width * style_.size);
            baseline -= lineHeight;
        }
        layout.bounds = {Indent(box_.x, widest, Share(style_.horizontal)), top - height, widest, height};
        return layout;
    }

private:
    static float Indent(float room, float length, float share) {
        // Negative when the text is longer than the room: 120 centred in 100 starts at -10. An
        // infinite room has no middle or end, so there the text starts at 0.
        return std::isfinite(room) ? (room - length) * share : 0;
    }

    float MaxWidth() const { return (box_.x + kFitTolerance) / style_.size; }

    void Break() { lines_ = BreakLines(characters_, advances_, style_.wrap ? MaxWidth() : kUnbounded); }

    float WidestLine() const { return std::ranges::max(lines_, {}, &TextLine::width).width; }

    /// The gaps above the first and below the last line may stick out of the box; one line always shows.
    std::size_t LinesThatFit() const {
        // A box 90 high at size 25 and line height 1.3 gives (3.6 - 1) / 1.3, or 2 further lines.
        // So 3 lines fit, although their full height is 97.5.
        const float further = ((box_.y + kFitTolerance) / style_.size - 1) / style_.lineHeight;
        if (!(further > 0)) return 1;
        // The cap keeps an unbounded box from turning infinity into an integer.
        return 1 + static_cast<std::size_t>(std::min(further, static_cast<float>(lines_.size())));
    }

    bool Fits() const { return WidestLine() <= MaxWidth() && lines_.size() <= LinesThatFit(); }

    void MakeRoomForEllipsis(TextLine& line) const {
        // With room for 4, a line of 4.5 and an ellipsis of 1 loses characters until 5.5 has come
        // down to 4. The ellipsis stays even when nothing else does.
        line.width += Fonts::Advance(style_.face, kEllipsis);
        while (line.end > line.begin && line.width > MaxWidth()) line.width -= advances_[--line.end];
    }

    void PlaceLine(const TextLine& line, bool withEllipsis, float baseline,
                   std::vector<PlacedGlyph>& placed) const {
        float pen = Indent(box_.x, line.width * style_.size, Share(style_.horizontal));
        const auto place = [&](PlacedGlyph glyph, float advance) {
            glyph.position = {pen, baseline};
            glyph.advance = advance * style_.size;
            glyph.italic = glyph.italic || style_.italic;
            pen += glyph.advance;
            placed.push_back(glyph);
        };
        for (std::size_t i = line.begin; i < line.end; ++i) place(glyphs_[i], advances_[i]);
        if (withEllipsis) {
            // Takes colour, slant and offset from the first character left out, or from the last
            // one when the line ends the text.
            PlacedGlyph ellipsis = glyphs_[std::min(line.end, glyphs_.size() - 1)];
            ellipsis.character = kEllipsis;
            place(ellipsis, Fonts::Advance(style_.face, kEllipsis));
        }
    }

    std::vector<PlacedGlyph> glyphs_;
    TextStyle style_;
    Vec2 box_;
    std::u32string characters_;
    std::vector<float> advances_;
    std::vector<TextLine> lines_;
};

}  // namespace

float TextLayout::CaretX(std::size_t offset) const {
    for (const PlacedGlyph& glyph : glyphs) {
        // Tags and dropped characters have no glyph, so their offsets give the next one that has:
        // with glyphs at 0 and 3, offset 1 gives the x of the second.
        if (glyph.offset >= offset) return glyph.position.x;
    }
    return glyphs.empty() ? bounds.x : glyphs.back().position.x + glyphs.back().advance;
}

std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    Typesetter typesetter(text, style, box);
    if (style.overflow == TextOverflow::Shrink) typesetter.ShrinkToFit();
    return std::make_shared<const TextLayout>(typesetter.Place());
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return Typesetter(text, style, {maxWidth, kUnbounded}).Extent();
}

}  // namespace quorix
