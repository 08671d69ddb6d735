#include "engine/render/triangle_batches.h"

#include <algorithm>

namespace quorix {

namespace {

Uint8 ToByte(float fraction) {
    return fraction > 0 ? static_cast<Uint8>(std::min(fraction, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

void TriangleBatches::SetMaterial(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend && SDL_RectEquals(&last.clip, &clip_)) return;
    }
    batches_.push_back({texture, blend, clip_, static_cast<int>(vertices_.size())});
}

void TriangleBatches::AddVertex(Vec2 position, Vec2 uv, const Color& color) {
    Append(position, uv, ToVertexColor(color));
}

void TriangleBatches::AddQuad(const Placement& toPixels, const Rect& rect, const Rect& uv, const Color& top,
                              const Color& bottom) {
    static const Vec2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}};
    const SDL_Color topColor = ToVertexColor(top);
    const SDL_Color bottomColor = ToVertexColor(bottom);
    for (const Vec2& corner : kCorners) {
        Append(toPixels.Apply({rect.x + corner.x * rect.width, rect.y + corner.y * rect.height}),
               {uv.x + corner.x * uv.width, uv.y + corner.y * uv.height},
               corner.y > 0 ? topColor : bottomColor);
    }
}

int TriangleBatches::Submit() {
    for (const Batch& batch : batches_) {
        SDL_RenderSetClipRect(device_.renderer, &batch.clip);
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture, batch.blend);
        } else {
            SDL_SetRenderDrawBlendMode(device_.renderer, batch.blend);
        }
        SDL_RenderGeometry(device_.renderer, batch.texture, vertices_.data() + batch.firstVertex,
                           batch.vertexCount, nullptr, 0);
    }
    SDL_RenderSetClipRect(device_.renderer, nullptr);

    const int drawCalls = static_cast<int>(batches_.size());
    batches_.clear();
    vertices_.clear();
    return drawCalls;
}

SDL_Color TriangleBatches::ToVertexColor(const Color& color) const {
    const float weight = device_.premultiplied ? std::min(color.a, 1.0f) : 1;
    return {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(color.a)};
}

void TriangleBatches::Append(Vec2 position, Vec2 uv, SDL_Color color) {
    // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
    const SDL_FPoint inTexture{std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
    vertices_.push_back({{position.x, position.y}, color, inTexture});
    ++batches_.back().vertexCount;
}

}  // namespace quorix
