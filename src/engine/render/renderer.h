#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text_painter.h"
#include "engine/render/texture_cache.h"
#include "engine/render/triangle_batches.h"
#include "engine/render/viewport.h"

namespace quorix {

/// Draws draw lists through SDL, touching as few pixels as it can, because there may be no graphics card:
/// it keeps the last frame, and paints only where the next one differs.
class Renderer {
public:
    static constexpr std::size_t kDefaultTextureBudget = 64 << 20;

    struct Work {
        /// On the canvas.
        std::vector<Rect> areas;
        int items = 0;
        int drawCalls = 0;
    };

    /// `target` has to outlive this object.
    explicit Renderer(SDL_Renderer* target, std::size_t textureBudget = kDefaultTextureBudget);

    /// Brings the kept frame up to date; without any areas painted it is as it was. A text whose scale has
    /// just changed is sharpened by the next call.
    Work Draw(const DrawList& list, const Viewport& viewport);
    /// Fills the whole target with the kept frame and the bars beside it. Presenting is left to the caller.
    void CopyToTarget(const Viewport& viewport);
    /// Enough for a target that still holds the frame before.
    void CopyToTarget(const Viewport& viewport, const Rect& area);

    std::size_t TextureBytes() const { return textures_.Bytes(); }

private:
    struct Material {
        SDL_Texture* texture = nullptr;
        bool opaque = true;
        bool missing = false;
    };

    void ResizeFrame(Vec2 pixels);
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

    OwnedTexture frame_;
    /// Of the kept frame, which has no bars.
    Viewport frameViewport_{kCanvasRect.Size()};
    DrawList drawn_;
    std::size_t firstDrawn_ = 0;
};

}  // namespace quorix
