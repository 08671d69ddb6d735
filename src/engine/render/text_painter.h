#pragma once

#include <set>
#include <utility>

#include "engine/render/glyph_atlas.h"
#include "engine/render/triangle_batches.h"
#include "engine/render/viewport.h"

namespace quorix {

/// Turns texts into quads. A text at rest is rasterised at its size on screen and set on whole pixels.
/// While its scale changes it is stretched from a fixed size, so that a tween rasterises next to nothing.
class TextPainter {
public:
    TextPainter(const RenderDevice& device, TriangleBatches& batches) : atlas_(device), batches_(batches) {}

    /// Takes note of all the texts that show in this frame, whether or not they will be painted.
    void BeginFrame(std::span<const DrawItem> items);
    void Paint(const DrawItem& item, const Viewport& viewport, SDL_BlendMode blend);

    /// Where this frame has stretched texts, which will be sharper when painted again at the same scale.
    const std::vector<Rect>& Stretched() const { return stretched_; }

private:
    struct Pen {
        Placement toPixels;
        /// Atlas pixels to one of the item's own units.
        float resolution;
        bool onWholePixels;
        SDL_BlendMode blend;
    };

    using ScaledText = std::pair<const TextLayout*, float>;

    bool IsAtRest(const DrawItem& item) const;
    Pen ChoosePen(const DrawItem& item, const Viewport& viewport, SDL_BlendMode blend) const;
    void PaintGlyphs(const DrawItem& item, const Pen& pen, bool asOutline);

    GlyphAtlas atlas_;
    TriangleBatches& batches_;
    /// The pointers are only compared, never followed.
    std::set<ScaledText> scaledBefore_;
    std::set<ScaledText> scaledNow_;
    std::vector<Rect> stretched_;
};

}  // namespace quorix
