/*
 * Collects vertices into shapes, sorts the shapes into batches of equal texture, blend mode and
 * clip, and draws each batch with one call. Each shape takes BeginShape, SetMaterial and then its
 * vertices; the frame ends with Arrange, Submit and Clear. Shapes refer to their vertices by
 * index, but batches point straight at the shapes, so no shape may be added once Arrange has
 * begun, and Arrange runs once before each Clear.
 */
#include "engine/render/triangle_batches.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quorix {

namespace {

Uint8 ToByte(float fraction) {
    // NaN fails the comparison and gives 0. Adding 0.5 rounds to the nearest: a half gives 127.5 +
    // 0.5 = 128.
    return fraction > 0 ? static_cast<Uint8>(std::min(fraction, 1.0f) * 255 + 0.5f) : 0;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // Rectangles that only share an edge do not overlap, so neighbouring tiles may change places.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

bool TriangleBatches::State::operator==(const State& other) const {
    return texture == other.texture && blend == other.blend && SDL_RectEquals(&clip, &other.clip);
}

void TriangleBatches::BeginShape(const SDL_Rect& clip) {
    clip_ = clip;
    // Makes the next SetMaterial start a new shape even for an equal state. Otherwise distant
    // things would share one large bounding box, which overlaps more and keeps more shapes from
    // moving.
    shapeIsOpen_ = false;
}

void TriangleBatches::SetMaterial(SDL_Texture* texture, SDL_BlendMode blend) {
    const State state{texture, blend, clip_};
    if (shapeIsOpen_ && shapes_.back().state == state) return;
    shapes_.push_back({state, static_cast<int>(vertices_.size())});
    shapeIsOpen_ = true;
}

void TriangleBatches::AddVertex(Vec2 position, Vec2 uv, const Color& color) {
    Append(position, uv, ToVertexColor(color));
}

void TriangleBatches::AddQuad(const Placement& toPixels, const Rect& rect, const Rect& uv, const Color& top,
                              const Color& bottom) {
    // Two triangles written out in full, as Submit passes no indices. A y of 1 is the top.
    static const Vec2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}};
    const SDL_Color topColor = ToVertexColor(top);
    const SDL_Color bottomColor = ToVertexColor(bottom);
    for (const Vec2& corner : kCorners) {
        Append(toPixels.Apply({rect.x + corner.x * rect.width, rect.y + corner.y * rect.height}),
               {uv.x + corner.x * uv.width, uv.y + corner.y * uv.height},
               corner.y > 0 ? topColor : bottomColor);
    }
}

int TriangleBatches::Arrange() {
    for (Shape& shape : shapes_) {
        if (shape.vertexCount == 0) continue;
        const SDL_Rect whole = BoundsOf(shape);
        // Must come before the clip is emptied, since an empty clip means no clipping from there
        // on. A shape wholly outside its clip is left out.
        if (!SDL_IntersectRect(&whole, &shape.state.clip, &shape.bounds)) continue;
        // A shape that its clip does not cut can then share a batch with shapes from other clips.
        if (SDL_RectEquals(&whole, &shape.bounds)) shape.state.clip = {};

        Batch& batch = BatchFor(shape);
        batch.shapes.push_back(&shape);
        batch.vertexCount += shape.vertexCount;
        SDL_UnionRect(&batch.bounds, &shape.bounds, &batch.bounds);
    }
    for (const Batch& batch : batches_) {
        for (const Shape* shape : batch.shapes) {
            const auto first = vertices_.begin() + shape->firstVertex;
            arranged_.insert(arranged_.end(), first, first + shape->vertexCount);
        }
    }
    return static_cast<int>(batches_.size());
}

void TriangleBatches::Submit() const {
    const SDL_Vertex* next = arranged_.data();
    for (const Batch& batch : batches_) {
        const auto& [texture, blend, clip] = batch.state;
        SDL_RenderSetClipRect(device_.renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
        if (texture) {
            // SDL takes the blend mode from the texture if there is one, and from the renderer
            // otherwise.
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(device_.renderer, blend);
        }
        SDL_RenderGeometry(device_.renderer, texture, next, batch.vertexCount, nullptr, 0);
        next += batch.vertexCount;
    }
    SDL_RenderSetClipRect(device_.renderer, nullptr);
}

void TriangleBatches::Clear() {
    shapeIsOpen_ = false;
    vertices_.clear();
    shapes_.clear();
    batches_.clear();
    arranged_.clear();
}

SDL_Rect TriangleBatches::BoundsOf(const Shape& shape) const {
    // Further out than any screen reaches, and still far from overflowing.
    constexpr float kFar = 1 << 20;
    Vec2 low{kFar}, high{-kFar};
    for (const SDL_Vertex& vertex : std::span(vertices_).subspan(shape.firstVertex, shape.vertexCount)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // Clamped first, since converting a float that int cannot hold is undefined. Rounding outwards
    // counts partly covered pixels: 3.2 to 7.5 becomes 3 to 8, a width of 5.
    const auto down = [=](float pixels) { return static_cast<int>(std::floor(std::max(pixels, -kFar))); };
    const auto up = [=](float pixels) { return static_cast<int>(std::ceil(std::min(pixels, kFar))); };
    return {down(low.x), down(low.y), up(high.x) - down(low.x), up(high.y) - down(low.y)};
}

/// The earliest that comes after everything below the shape. A new one also goes as early as it may, so that
/// in a grid of cards all the portraits come before the first frame, and the frames can share a batch.
TriangleBatches::Batch& TriangleBatches::BatchFor(const Shape& shape) {
    const auto liesBelow = [&](const Shape* other) { return Overlap(other->bounds, shape.bounds); };
    Batch* earliest = nullptr;
    auto batch = batches_.rbegin();
    for (; batch != batches_.rend(); ++batch) {
        // Checked before the overlap, because a batch draws its shapes in the order they joined.
        // So a shape may join the very batch that holds what it covers.
        if (batch->state == shape.state) earliest = &*batch;
        if (Overlap(batch->bounds, shape.bounds) && std::ranges::any_of(batch->shapes, liesBelow)) break;
    }
    // Here base() is the place just after the batch that stopped the walk, or the front when none
    // did. Inserting can move batches, so a reference from an earlier call no longer holds.
    return earliest ? *earliest : *batches_.insert(batch.base(), {shape.state});
}

SDL_Color TriangleBatches::ToVertexColor(const Color& color) const {
    // White at alpha 0.5 becomes 128 in all four channels when premultiplied.
    const float weight = device_.premultiplied ? std::min(color.a, 1.0f) : 1;
    return {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(color.a)};
}

void TriangleBatches::Append(Vec2 position, Vec2 uv, SDL_Color color) {
    // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
    const SDL_FPoint inTexture{std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
    vertices_.push_back({{position.x, position.y}, color, inTexture});
    // Counts towards the last shape, so a SetMaterial must have come before.
    ++shapes_.back().vertexCount;
}

}  // namespace quorix
