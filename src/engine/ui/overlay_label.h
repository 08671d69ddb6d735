#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/canvas_element.h"

namespace quorix {

/// A diagnostic text in front of everything else, wherever its object stands. Hidden by disabling it.
class OverlayLabel : public CanvasElement {
public:
    /// `screenRect` is measured from the canvas's top-left corner, y down.
    void Set(const Rect& screenRect, std::string text, const TextStyle& style);
    const std::string& GetText() const { return text_; }

    void Affect(CanvasState& state) const override;
    void Draw(DrawList& list, const DrawState& state) override;

private:
    Rect screenRect_;
    std::string text_;
    TextStyle style_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace quorix
