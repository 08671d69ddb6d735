#pragma once

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_painter.h"
#include "engine/render/texture_cache.h"
#include "engine/render/triangle_batches.h"
#include "engine/render/viewport.h"

namespace quorix {

/// Draws draw lists through SDL, touching as few pixels as it can, because there may be no graphics card.
class Renderer {
public:
    struct Options {
        /// The target holds the last frame even after presenting, so only what differs needs painting.
        bool targetKeepsPicture = true;
        std::size_t textureBudgetBytes = 56 << 20;
    };

    struct Work {
        int items = 0;
        /// 0 when the picture is as it was, and need not be presented.
        int drawCalls = 0;
    };

    /// `target` has to outlive this object.
    Renderer(SDL_Renderer* target, const Options& options);

    /// Brings the target up to date. A text whose scale has just changed is sharpened by the next call.
    Work Draw(const DrawList& list, const Viewport& viewport);
    /// Makes the next `Draw` paint everything, the bars beside the canvas included.
    void Invalidate() { invalid_ = true; }

    TextureCache& Textures() { return textures_; }
    /// The draw calls of the last `Draw` that made any. Valid until the next.
    const TriangleBatches& LastBatches() const { return batches_; }

private:
    struct Material {
        SDL_Texture* texture = nullptr;
        bool opaque = true;
        bool missing = false;
    };

    Damage FindDamage(const DrawList& list);
    void RequestPictures(const DrawList& list);
    void ClearTarget();
    Material MaterialOf(const DrawList& list, const DrawItem& item);
    bool Hides(const DrawList& list, const DrawItem& item, const Rect& area);
    std::size_t FirstVisibleItem(const DrawList& list, const Rect& area);
    SDL_BlendMode BlendOf(const DrawItem& item, bool opaque) const;
    int PaintArea(const DrawList& list, const Rect& area);
    void Paint(const DrawList& list, const DrawItem& item);

    RenderDevice device_;
    TextureCache textures_;
    TriangleBatches batches_;
    TextPainter text_;

    bool targetKeepsPicture_;
    bool invalid_ = true;
    Viewport viewport_{kCanvasRect.Size()};
    DrawList drawn_;
    std::size_t firstDrawn_ = 0;
};

}  // namespace quorix
