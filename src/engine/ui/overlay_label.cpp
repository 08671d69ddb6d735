/*
 * Shows one text at a fixed canvas rectangle; `Set` drops the cached layout when something
 * differs, and `Draw` builds it again on demand.
 */
#include "engine/ui/overlay_label.h"

#include <limits>

namespace quorix {

QUORIX_COMPONENT(OverlayLabel);

void OverlayLabel::Set(const Rect& screenRect, std::string text, const TextStyle& style) {
    if (screenRect == screenRect_ && text == text_ && style == style_) return;
    screenRect_ = screenRect;
    text_ = std::move(text);
    style_ = style;
    layout_.reset();
}

void OverlayLabel::Affect(CanvasState& state) const {
    state.order = std::numeric_limits<int>::max();
}

void OverlayLabel::Draw(DrawList& list, const DrawState&) {
    if (!layout_) layout_ = LayOutText(text_, style_, screenRect_.Size());
    // The rectangle's y runs down from the canvas's top, so it is subtracted.
    list.AddText({}, layout_, {kCanvasRect.x + screenRect_.x, kCanvasRect.Top() - screenRect_.y});
}

}  // namespace quorix
