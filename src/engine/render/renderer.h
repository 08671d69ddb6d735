#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text_painter.h"
#include "engine/render/texture_cache.h"
#include "engine/render/triangle_batches.h"
#include "engine/render/viewport.h"

namespace quorix {

/// Draws draw lists through SDL, touching as few pixels as it can: there may be no graphics card.
class Renderer {
public:
    static constexpr std::size_t kDefaultTextureBudget = 64 << 20;

    struct Result {
        int itemsDrawn = 0;
        int drawCalls = 0;
        /// Drawing the same list once more would sharpen a text that was being scaled.
        bool provisional = false;
    };

    /// `target` has to outlive this object.
    explicit Renderer(SDL_Renderer* target, std::size_t textureBudget = kDefaultTextureBudget);

    /// Fills the whole target, the bars beside the canvas included, and leaves presenting to the caller.
    Result Draw(const DrawList& list, const Viewport& viewport);

    std::size_t TextureBytes() const { return textures_.Bytes(); }

private:
    struct Material {
        SDL_Texture* texture = nullptr;
        bool opaque = true;
        bool missing = false;
    };

    Material MaterialOf(const DrawList& list, const DrawItem& item, const Viewport& viewport);
    std::size_t FirstVisibleItem(const DrawList& list, const Viewport& viewport);
    SDL_BlendMode BlendOf(const DrawItem& item, bool opaque) const;
    void Paint(const DrawList& list, const DrawItem& item, const Viewport& viewport);
    void PaintSliced(const DrawItem& item, const Placement& toPixels);

    RenderDevice device_;
    TextureCache textures_;
    TriangleBatches batches_;
    TextPainter text_;
};

}  // namespace quorix
