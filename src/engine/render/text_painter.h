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

    void Paint(const DrawItem& item, const Viewport& viewport, SDL_BlendMode blend);

    /// Call it after each frame. True when some text was stretched and would be sharper if painted again.
    bool EndFrame();

private:
    struct Pen {
        Placement toPixels;
        /// Atlas pixels to one of the item's own units.
        float resolution;
        bool onWholePixels;
        SDL_BlendMode blend;
    };

    using ScaledText = std::pair<const TextLayout*, float>;

    Pen ChoosePen(const DrawItem& item, const Viewport& viewport, SDL_BlendMode blend);
    void PaintGlyphs(const DrawItem& item, const Pen& pen, bool asOutline);

    GlyphAtlas atlas_;
    TriangleBatches& batches_;
    /// The pointers are only compared, never followed.
    std::set<ScaledText> scaledBefore_;
    std::set<ScaledText> scaledNow_;
    bool stretched_ = false;
};

}  // namespace quorix
