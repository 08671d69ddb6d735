#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sdl_objects.h"

namespace quorix {

/// A frame's triangles, gathered into as few draw calls as their order allows. Gathering first also gets
/// every texture upload done before drawing starts, where it would stall the driver.
class TriangleBatches {
public:
    explicit TriangleBatches(const RenderDevice& device) : device_(device) {}

    /// These two hold for what is added afterwards. The texture may be null.
    void SetClip(const SDL_Rect& clip) { clip_ = clip; }
    void SetMaterial(SDL_Texture* texture, SDL_BlendMode blend);

    /// In pixels. Three make a triangle.
    void AddVertex(Vec2 position, Vec2 uv, const Color& color);
    /// `uv` is where the corners of `rect` lie in the texture, so its height is usually negative.
    void AddQuad(const Placement& toPixels, const Rect& rect, const Rect& uv, const Color& top,
                 const Color& bottom);

    /// Draws everything and starts afresh. Returns the number of draw calls.
    int Submit();

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        int firstVertex;
        int vertexCount = 0;
    };

    SDL_Color ToVertexColor(const Color& color) const;
    void Append(Vec2 position, Vec2 uv, SDL_Color color);

    const RenderDevice& device_;
    SDL_Rect clip_{};
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace quorix
