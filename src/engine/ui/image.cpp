/*
 * Turns a sprite, a tint and a fill amount into draw list entries. `Paint` settles tint, blend and
 * sprite first, where a material's sprite beats the override and the override beats the image's
 * own. It then hands over to the material, draws a subclass's mesh, or goes on to `PaintSprite`,
 * which fits, mirrors and picks the radial, sliced, cut or whole form. The helpers work in shares
 * of the unit square, which `VertexAt` maps onto the rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"
#include "engine/ui/material.h"

namespace quorix {

QUORIX_COMPONENT(Image);
QUORIX_ENUM_NAMES(Fill, None, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

namespace {

// The smaller ratio is the largest scale at which both sides fit. A 20 by 20 shape in a 100 by 50
// rectangle gets min(5, 2.5) = 2.5 and becomes 50 by 50 about the same centre.
Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// The part of the unit square that a linear fill covers.
Rect FilledShare(Fill fill, float amount) {
    switch (fill) {
        case Fill::Left: return {0, 0, amount, 1};
        case Fill::Right: return {1 - amount, 0, amount, 1};
        case Fill::Bottom: return {0, 0, 1, amount};
        case Fill::Top: return {0, 1 - amount, 1, amount};
        default: return {0, 0, 1, 1};
    }
}

MeshVertex VertexAt(const Rect& rect, Vec2 uv) {
    return {.position = rect.Min() + rect.Size() * uv, .uv = uv};
}

// Position and uv come from the same share, so the sprite is cut off rather than squeezed.
std::vector<MeshVertex> CutMesh(const Rect& rect, const Rect& share) {
    const MeshVertex low = VertexAt(rect, share.Min());
    const MeshVertex high = VertexAt(rect, share.Max());
    return {low,  VertexAt(rect, {share.Right(), share.y}), high, low,
            high, VertexAt(rect, {share.x, share.Top()})};
}

/// A fan from the top, in eighths of a turn so that it has a vertex in each corner of the rectangle.
std::vector<MeshVertex> RadialMesh(const Rect& rect, float amount, bool clockwise) {
    constexpr float kEighth = 0.125f;
    const Vec2 middle{0.5f};
    // Dividing by twice the longer component pushes the ray out to the edge of the unit square. An
    // eighth of a turn clockwise has equal sine and cosine, which gives (0.5, 0.5) from the
    // middle, the top right corner.
    const auto edge = [&](float turns) {
        const float angle = (clockwise ? 2 : -2) * std::numbers::pi_v<float> * turns;
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        return VertexAt(rect, middle + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    std::vector<MeshVertex> triangles;
    // The last slice ends at the amount: 0.3 gives 0 to 0.125, 0.125 to 0.25 and 0.25 to 0.3. An
    // amount of 0 gives no triangles.
    for (float from = 0; from < amount; from += kEighth) {
        triangles.insert(triangles.end(),
                         {VertexAt(rect, middle), edge(from), edge(std::min(from + kEighth, amount))});
    }
    return triangles;
}

/// The ends of a sprite that stretches in one direction only grow with its thickness, and so stay round.
float EndScale(const Sprite& sprite, const Rect& rect) {
    if (sprite.border.top + sprite.border.bottom == 0) return rect.height / sprite.size.y;
    if (sprite.border.left + sprite.border.right == 0) return rect.width / sprite.size.x;
    return 1;
}

// A point p along the axis moves to 2 * about - p, so `about` itself stays put. With `about` at
// 30, a point at 10 lands at 50.
void Mirror(Vec2& axis, Vec2& origin, float about) {
    origin += axis * (2 * about);
    axis = -axis;
}

}  // namespace

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    QUORIX_FIELDS(fields, sprite_, material_, fill, fillAmount_, keepAspect, flipX, flipY, additive,
                  borderScale);
}

Material* Image::GetMaterial() const {
    return material_;
}

void Image::SetMaterial(Material* material) {
    material_ = material;
}

void Image::Paint(DrawList& list, DrawState state) {
    state.tint = state.tint * GetColor();
    if (additive) state.blend = Blend::Additive;
    const Sprite* sprite = overrideSprite_ ? overrideSprite_ : sprite_;
    if (const Material* material = material_) {
        state.tint = state.tint * material->color;
        if (material->sprite) sprite = material->sprite;
        // Such a material does the whole drawing, so the sprite, fill, flips and `keepAspect` play
        // no part.
        if (material->shader != Shader::Plain) {
            material->PaintAroundHole(list, state, Owner()->LocalRect());
            return;
        }
    }
    if (!PaintMesh(list, state, sprite)) PaintSprite(list, state, sprite);
}

void Image::PaintSprite(DrawList& list, DrawState state, const Sprite* sprite) const {
    Rect rect = Owner()->LocalRect();
    if (rect.IsEmpty()) return;
    if (keepAspect && sprite) rect = FitInside(rect, sprite->size);
    if (flipX) Mirror(state.placement.xAxis, state.placement.origin, rect.Center().x);
    if (flipY) Mirror(state.placement.yAxis, state.placement.origin, rect.Center().y);

    const Fill partial = fillAmount_ < 1 ? fill : Fill::None;
    const Rect share = FilledShare(partial, fillAmount_);
    if (partial == Fill::Clockwise || partial == Fill::CounterClockwise) {
        list.AddMesh(state, sprite, RadialMesh(rect, fillAmount_, partial == Fill::Clockwise));
    } else if (sprite && sprite->HasBorder() && borderScale > 0) {
        const Rect filled =
            Rect::FromCorners(VertexAt(rect, share.Min()).position, VertexAt(rect, share.Max()).position);
        // The scale comes from the whole rectangle, not the filled part, so the ends keep their
        // size as the bar gets shorter.
        list.AddSliced(state, sprite, filled, borderScale * EndScale(*sprite, rect));
    } else if (partial != Fill::None) {
        list.AddMesh(state, sprite, CutMesh(rect, share));
    } else {
        list.AddSprite(state, sprite, rect);
    }
}

}  // namespace quorix
