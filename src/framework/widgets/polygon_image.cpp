/*
 * Draws a polygon as a fan of triangles around the pivot and tests presses against the same fan.
 * Both go through `Corner`, which works from the owner's current size and the edge weights, so the
 * drawn shape and the pressed shape agree.
 */
#include "framework/widgets/polygon_image.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace quorix {
namespace {

constexpr int kFewestCorners = 3;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the point lies in or on the triangle of the origin, `a` and `b`.
bool InFanTriangle(Vec2 point, Vec2 a, Vec2 b) {
    const float area = Cross(a, b);
    // A corner of weight 0 makes a triangle without area, which would divide by zero below.
    if (area == 0) return false;
    // Dividing by the signed area lets either winding pass. With a = (2, 0), b = (0, 2) and the
    // point (1, 0.5), the shares are 0.5 and 0.25, so it lies inside.
    const float alongA = Cross(point, b) / area;
    const float alongB = Cross(a, point) / area;
    return alongA >= 0 && alongB >= 0 && alongA + alongB <= 1;
}

}  // namespace

QUORIX_COMPONENT(PolygonImage);

void PolygonImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Add("edgeWeights", edgeWeights.m_Weights);
}

Vec2 PolygonImage::Corner(int index) const {
    const int count = edgeWeights.EdgeCount();
    // Wraps the corner after the last to the first, which closes the fan. The count must not be 0;
    // both callers loop over the edges and so never ask an empty polygon.
    index %= count;
    const float radius = std::min(Owner()->Size().x, Owner()->Size().y) / 2;
    const float degrees = 360.0f * static_cast<float>(index) / static_cast<float>(count);
    return FromEuler({0, 0, degrees}) * Vec3{0, radius * edgeWeights.m_Weights[index], 0};
}

void PolygonImage::BuildMesh(std::vector<MeshVertex>& triangles) const {
    if (edgeWeights.EdgeCount() < kFewestCorners) return;
    for (int k = 0; k < edgeWeights.EdgeCount(); ++k) {
        triangles.insert(triangles.end(), {{{0, 0}, {0, 0}}, {Corner(k + 1), {0, 1}}, {Corner(k), {1, 0}}});
    }
}

bool PolygonImage::Contains(Vec2 local) const {
    for (int k = 0; k < edgeWeights.EdgeCount(); ++k) {
        if (InFanTriangle(local, Corner(k), Corner(k + 1))) return true;
    }
    return false;
}

void PolygonImage::OnCullingChanged() {
    Log::Info("this is OnCullingChanged");
}

}  // namespace quorix
