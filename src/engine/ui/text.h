#pragma once

#include <memory>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace quorix {

/// Which sides of its object follow the size of a text.
enum class TextFit { None, Width, Height, Both };

/// A text in its object's rectangle. It catches no presses unless `raycastTarget` is set.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    /// The style's own colour is not used: the letters take the graphic's.
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// Must be off for text that a player typed, so that tags in it are shown and not obeyed.
    void SetRichText(bool richText);

    /// The text as it is set in the rectangle now.
    const std::shared_ptr<const TextLayout>& Typeset();

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnRectChanged() override;

protected:
    void Paint(DrawList& list, DrawState state) override;

private:
    void Invalidate();
    void FitObject();

    std::string text_;
    TextStyle style_;
    TextFit fit_ = TextFit::None;
    std::shared_ptr<const TextLayout> layout_;
    Color layoutColor_;
};

}  // namespace quorix
