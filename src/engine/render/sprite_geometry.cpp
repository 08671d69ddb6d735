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

/// A line across a picture: where it is drawn, where it lies in the sprite, and how opaque it is.
struct Cut {
    float position;
    float fraction;
    float opacity = 1;
};

/// One axis of a picture: a fringe that fades in, a border, the middle, a border and a fringe again.
using Cuts = std::array<Cut, 6>;

Cuts CutAxis(float start, float length, float spriteLength, float before, float after, float scale,
             float fringe) {
    const float end = start + length;
    return {{{start - fringe, 0, 0},
             {start, 0},
             {start + before * scale, before / spriteLength},
             {end - after * scale, 1 - after / spriteLength},
             {end, 1},
             {end + fringe, 1, 0}}};
}

/// Triangles are not anti-aliased, so a slanted edge would show steps. It fades out over one pixel instead,
/// which this gives in the item's own units; nothing for an upright item or one thinner than that.
Vec2 FringeOf(const DrawItem& item, const Placement& toPixels) {
    if (item.state.placement.IsUpright()) return {};
    const Vec2 pixelsPerUnit{Length({toPixels.xAxis, 0}), Length({toPixels.yAxis, 0})};
    const Vec2 pixels = item.rect.Size() * pixelsPerUnit;
    return pixels.x >= 1 && pixels.y >= 1 ? 1.0f / pixelsPerUnit : Vec2{};
}

/// Both axes give way alike where the rectangle is too small for the border, so that corners stay round.
float FittedBorderScale(const DrawItem& item, const SpriteBorder& border) {
    float scale = item.borderScale;
    if (border.left + border.right > 0)
        scale = std::min(scale, item.rect.width / (border.left + border.right));
    if (border.top + border.bottom > 0)
        scale = std::min(scale, item.rect.height / (border.top + border.bottom));
    return scale;
}

/// The cells of a nine-slice picture, or the one of a plain picture, and the fringe around them.
void AddCells(const DrawItem& item, const Placement& toPixels, Vec2 fringe, TriangleBatches& batches) {
    const bool sliced = item.kind == DrawItem::Kind::Sliced;
    const SpriteBorder border = sliced ? item.sprite->border : SpriteBorder{};
    const Vec2 size = sliced ? item.sprite->size : Vec2{1};
    const float scale = FittedBorderScale(item, border);
    const Cuts across =
        CutAxis(item.rect.x, item.rect.width, size.x, border.left, border.right, scale, fringe.x);
    const Cuts up =
        CutAxis(item.rect.y, item.rect.height, size.y, border.bottom, border.top, scale, fringe.y);

    const Rect uv = UvOf(item.sprite);
    const Color& tint = item.state.tint;
    const auto addCorner = [&](const Cut& x, const Cut& y) {
        batches.AddVertex(toPixels.Apply({x.position, y.position}),
                          uv.Min() + Vec2{x.fraction, y.fraction} * uv.Size(),
                          tint.WithAlpha(tint.a * x.opacity * y.opacity));
    };
    for (size_t row = 1; row < up.size(); ++row) {
        for (size_t column = 1; column < across.size(); ++column) {
            const Cut &left = across[column - 1], &right = across[column];
            const Cut &bottom = up[row - 1], &top = up[row];
            if (right.position <= left.position || top.position <= bottom.position) continue;
            addCorner(left, top);
            addCorner(right, top);
            addCorner(right, bottom);
            addCorner(left, top);
            addCorner(right, bottom);
            addCorner(left, bottom);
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
    if (item.kind == DrawItem::Kind::Mesh) {
        for (const MeshVertex& vertex : list.Vertices(item)) {
            batches.AddVertex(toPixels.Apply(vertex.position), uv.Min() + vertex.uv * uv.Size(),
                              vertex.color * item.state.tint);
        }
        return;
    }
    const Vec2 fringe = FringeOf(item, toPixels);
    if (item.kind == DrawItem::Kind::Sprite && fringe == Vec2{}) {
        batches.AddQuad(toPixels, item.rect, uv, item.state.tint, item.state.tint);
    } else {
        AddCells(item, toPixels, fringe, batches);
    }
}

}  // namespace quorix
