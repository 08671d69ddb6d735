#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sdl_objects.h"

namespace quorix {

/// A frame's triangles, gathered into few draw calls: shapes that do not overlap may change places. Gathering
/// first also gets every texture upload done before drawing starts, where it would stall the driver.
class TriangleBatches {
public:
    explicit TriangleBatches(const RenderDevice& device) : device_(device) {}

    /// What is added from now on lies close together and is cut off at `clip`.
    void BeginShape(const SDL_Rect& clip);
    /// Holds for what is added afterwards. The texture may be null.
    void SetMaterial(SDL_Texture* texture, SDL_BlendMode blend);

    /// In pixels. Three make a triangle.
    void AddVertex(Vec2 position, Vec2 uv, const Color& color);
    /// `uv` is where the corners of `rect` lie in the texture, so its height is usually negative.
    void AddQuad(const Placement& toPixels, const Rect& rect, const Rect& uv, const Color& top,
                 const Color& bottom);

    /// Makes the draw calls, once everything has been added. Returns their number.
    int Arrange();
    void Submit() const;
    void Clear();

private:
    /// What one draw call cannot change.
    struct State {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        /// Empty when nothing needs cutting off.
        SDL_Rect clip;

        bool operator==(const State& other) const;
    };

    struct Shape {
        State state;
        int firstVertex;
        int vertexCount = 0;
        /// The pixels that it can touch.
        SDL_Rect bounds{};
    };

    struct Batch {
        State state;
        SDL_Rect bounds{};
        int vertexCount = 0;
        std::vector<const Shape*> shapes;
    };

    SDL_Color ToVertexColor(const Color& color) const;
    void Append(Vec2 position, Vec2 uv, SDL_Color color);
    SDL_Rect BoundsOf(const Shape& shape) const;
    Batch& BatchFor(const Shape& shape);

    const RenderDevice& device_;
    SDL_Rect clip_{};
    bool shapeIsOpen_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Shape> shapes_;
    std::vector<Batch> batches_;
    /// The vertices again, in the order of the batches.
    std::vector<SDL_Vertex> arranged_;
};

}  // namespace quorix
