#include "engine/ui/material.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"

namespace quorix {

QUORIX_COMPONENT(Material);
QUORIX_ENUM_NAMES(Shader, Plain, CircleHole, RectHole)

namespace {

constexpr int kStepsPerCorner = 16;
/// The width over which the edge of a hole fades in.
constexpr float kSoftEdge = 6;

/// Appends the band between the outlines `from` and `to` units outside a rectangle. Their corners are
/// arcs, so that around a rectangle without size they are circles.
void AddBand(std::vector<MeshVertex>& triangles, Vec2 centre, Vec2 halfSize, float from, float to,
             float innerAlpha) {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    constexpr int kPointsPerCorner = kStepsPerCorner + 1;
    const auto vertex = [&](int index, float distance, float alpha) {
        const int corner = index / kPointsPerCorner % 4;
        const int step = corner * kStepsPerCorner + index % kPointsPerCorner;
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / kStepsPerCorner;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        return MeshVertex{.position = centre + kCorners[corner] * halfSize + outwards * distance,
                          .color = Color::White().WithAlpha(alpha)};
    };
    for (int i = 0; i < 4 * kPointsPerCorner; ++i) {
        const MeshVertex inner = vertex(i, from, innerAlpha);
        const MeshVertex nextOuter = vertex(i + 1, to, 1);
        triangles.insert(triangles.end(), {inner, vertex(i, to, 1), nextOuter});
        triangles.insert(triangles.end(), {inner, nextOuter, vertex(i + 1, from, innerAlpha)});
    }
}

}  // namespace

void Material::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, shader, color, cornerRadius, sprite);
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? Vec4{0} : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    parameters_[std::string(name)] = value;
}

void Material::PaintAroundHole(DrawList& list, DrawState state, const Rect& rect) const {
    const bool round = shader == Shader::CircleHole;
    const Vec2 centre = GetVector("_Center");
    const Vec2 reach = round ? Vec2{GetFloat("_Slider")} : Vec2{GetFloat("_SliderX"), GetFloat("_SliderY")};
    if (reach.x <= 0 || reach.y <= 0) {
        list.AddSprite(state, nullptr, rect);
        return;
    }
    const float radius = round ? reach.x : std::min({cornerRadius, reach.x, reach.y});
    const Vec2 halfSize = reach - radius;

    // The mesh reaches beyond the whole canvas, and the clip cuts it to the image.
    state.clip = VisiblePart(state, rect);
    state.placement = {};
    const float beyondCanvas = radius + Length({centre, 0}) + kCanvasHeight;
    std::vector<MeshVertex> triangles;
    AddBand(triangles, centre, halfSize, radius, radius + kSoftEdge, 0);
    AddBand(triangles, centre, halfSize, radius + kSoftEdge, beyondCanvas, 1);
    list.AddMesh(state, nullptr, triangles);
}

}  // namespace quorix
