#include "engine/render/sprite_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/sprite.h"

namespace quorix {

namespace {

/// From the sprite's bottom left corner to its top right one.
Rect UvOf(const Sprite* sprite) {
    if (!sprite) return {};
    const Vec2 size = sprite->uvBottomRight - sprite->uvTopLeft;
    return {sprite->uvTopLeft.x, sprite->uvBottomRight.y, size.x, -size.y};
}

/// How many of a mesh's own units one design unit of its sprite covers, judged by the first triangle.
float MeshStretch(std::span<const MeshVertex> mesh, const Sprite& sprite) {
    const auto area = [](Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x); };
    const float drawn = area(mesh[1].position - mesh[0].position, mesh[2].position - mesh[0].position);
    const float source =
        area(mesh[1].uv - mesh[0].uv, mesh[2].uv - mesh[0].uv) * sprite.size.x * sprite.size.y;
    return source > 0 && drawn > 0 ? std::sqrt(drawn / source) : 1;
}

/// The four lines that cut one axis of a nine-slice picture, where it is drawn and as fractions of the
/// sprite.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> fractions;
};

Cuts CutAxis(float start, float length, float spriteLength, float before, float after, float scale) {
    return {{start, start + before * scale, start + length - after * scale, start + length},
            {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

/// Both axes give way alike where the rectangle is too small for the border, so that corners stay round.
float FittedBorderScale(const DrawItem& item) {
    const SpriteBorder& border = item.sprite->border;
    float scale = item.borderScale;
    if (border.left + border.right > 0)
        scale = std::min(scale, item.rect.width / (border.left + border.right));
    if (border.top + border.bottom > 0)
        scale = std::min(scale, item.rect.height / (border.top + border.bottom));
    return scale;
}

void AddSliced(const DrawItem& item, const Placement& toPixels, TriangleBatches& batches) {
    const Sprite& sprite = *item.sprite;
    const SpriteBorder& border = sprite.border;
    const float scale = FittedBorderScale(item);
    const Cuts across =
        CutAxis(item.rect.x, item.rect.width, sprite.size.x, border.left, border.right, scale);
    const Cuts up = CutAxis(item.rect.y, item.rect.height, sprite.size.y, border.bottom, border.top, scale);
    const Rect uv = UvOf(&sprite);

    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect rect = cell(across.positions, up.positions, column, row);
            if (rect.width <= 0 || rect.height <= 0) continue;
            const Rect part = cell(across.fractions, up.fractions, column, row);
            const Rect partUv{uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
                              part.height * uv.height};
            batches.AddQuad(toPixels, rect, partUv, item.state.tint, item.state.tint);
        }
    }
}

}  // namespace

float SpriteScale(const DrawList& list, const DrawItem& item) {
    const Sprite& sprite = *item.sprite;
    float stretch =
        std::max(std::abs(item.rect.width) / sprite.size.x, std::abs(item.rect.height) / sprite.size.y);
    if (item.kind == DrawItem::Kind::Sliced && sprite.HasBorder()) stretch = item.borderScale;
    if (item.kind == DrawItem::Kind::Mesh) stretch = MeshStretch(list.Vertices(item), sprite);
    return stretch * item.state.placement.Scale();
}

void AddSpriteGeometry(const DrawList& list, const DrawItem& item, const Placement& toPixels,
                       TriangleBatches& batches) {
    const Rect uv = UvOf(item.sprite);
    if (item.kind == DrawItem::Kind::Sliced) {
        AddSliced(item, toPixels, batches);
    } else if (item.kind == DrawItem::Kind::Mesh) {
        for (const MeshVertex& vertex : list.Vertices(item)) {
            batches.AddVertex(toPixels.Apply(vertex.position), uv.Min() + vertex.uv * uv.Size(),
                              vertex.color * item.state.tint);
        }
    } else {
        batches.AddQuad(toPixels, item.rect, uv, item.state.tint, item.state.tint);
    }
}

}  // namespace quorix
