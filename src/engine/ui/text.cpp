/*
 * Lays out a string in its object's rectangle, keeps the layout for later frames, and can resize
 * the object to the measured text. Changes to text, style or rectangle go through `Invalidate`,
 * which drops the layout and refits a shown object; `Typeset` builds it again when `Paint` or
 * another caller next asks.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/alignment_names.h"
#include "engine/ui/optional_field.h"

namespace quorix {

QUORIX_COMPONENT(Text);
QUORIX_ENUM_NAMES(FontFace, Body, Heading)
QUORIX_ENUM_NAMES(TextOverflow, Overflow, Shrink, Ellipsis)
QUORIX_ENUM_NAMES(TextFit, None, Width, Height, Both)

Text::Text() {
    raycastTarget = false;
    style_.overflow = TextOverflow::Shrink;
}

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    QUORIX_FIELDS(fields, text_, fit_);
    fields.Add("font", style_.face);
    fields.Add("fontSize", style_.size);
    fields.Add("minFontSize", style_.minSize);
    fields.Add("gradient", style_.gradientBottom);
    fields.Add("outline", style_.outline);
    fields.Add("outlineWidth", style_.outlineWidth);
    fields.Add("lineHeight", style_.lineHeight);
    fields.Add("align", style_.horizontal);
    fields.Add("valign", style_.vertical);
    fields.Add("wrap", style_.wrap);
    fields.Add("overflow", style_.overflow);
    fields.Add("richText", style_.richText);
    fields.Add("italic", style_.italic);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void Text::SetRichText(bool richText) {
    // `std::exchange` returns the old flag, so setting the same value again keeps the layout.
    if (std::exchange(style_.richText, richText) != richText) Invalidate();
}

void Text::OnShow() {
    FitObject();
}

void Text::OnRectChanged() {
    Invalidate();
}

void Text::Invalidate() {
    layout_.reset();
    // An object that is not shown is left alone here, because `OnShow` fits it later.
    if (IsShown()) FitObject();
}

void Text::FitObject() {
    if (fit_ == TextFit::None) return;
    Vec2 size = Owner()->Size();
    // Only a height fit measures within the present width. `Width` and `Both` measure without a
    // limit, so their width comes from the text alone.
    const Vec2 wanted = MeasureText(text_, style_, fit_ == TextFit::Height ? size.x : kUnbounded);
    // Rounded up, so that the box is never narrower than the text: 41.2 becomes 42.
    if (fit_ != TextFit::Height) size.x = std::ceil(wanted.x);
    if (fit_ != TextFit::Width) size.y = std::ceil(wanted.y);
    // A stretched object's size comes back with rounding errors, which must not start another fit.
    constexpr float kSameSize = 0.01f;
    if (Length({size - Owner()->Size(), 0}) > kSameSize) Owner()->SetSize(size);
}

const std::shared_ptr<const TextLayout>& Text::Typeset() {
    // Opacity goes into the tint instead, so that a fade sets nothing anew and takes the outline along.
    const Color color = GetColor().WithAlpha(1);
    // The colour is part of the layout, so a new one needs a new layout even when the text is the
    // same.
    if (!layout_ || color != layoutColor_) {
        TextStyle style = style_;
        style.color = layoutColor_ = color;
        // The object's height follows the text in these modes, so the text must not be shrunk or
        // cut to the height of the moment.
        if (fit_ == TextFit::Both || fit_ == TextFit::Height) style.overflow = TextOverflow::Overflow;
        layout_ = LayOutText(text_, style, Owner()->Size());
    }
    return layout_;
}

void Text::Paint(DrawList& list, DrawState state) {
    if (text_.empty()) return;
    state.tint.a *= Alpha();
    const Rect rect = Owner()->LocalRect();
    list.AddText(state, Typeset(), {rect.x, rect.Top()});
}

}  // namespace quorix
