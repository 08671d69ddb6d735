/*
 * Builds a flat mesh that looks like a space seen through the camera. World points are projected
 * first, and lines and balls are then made of triangles around the projected points. Nothing tests
 * depth, so what is added later covers what came before: the grid, then the props from far to
 * near.
 */
#include "devtools/demos/space_view.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace quorix {
namespace {

// Cells on each side of the origin: with a spacing of 5, the corners run from -40 to 35 along both
// axes.
constexpr int kGridCells = 8;
constexpr Color kGridColor = Color::White().WithAlpha(0.16f);
constexpr float kHalfLineWidth = 1.2f;
constexpr int kBallSides = 32;
constexpr Color kBallShade{0.7f, 0.7f, 0.8f, 1};

}  // namespace

QUORIX_COMPONENT(Prop);
QUORIX_COMPONENT(SpaceView);

void Prop::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, color, radius, lineLength);
}

void SpaceView::Bind(Fields& fields) {
    Graphic::Bind(fields);
    QUORIX_FIELDS(fields, camera, gridSpacing);
}

void SpaceView::BuildMesh(std::vector<MeshVertex>& triangles) const {
    // Cell by cell, so that only the cells behind the camera are left out.
    for (int x = -kGridCells; x < kGridCells; ++x) {
        for (int z = -kGridCells; z < kGridCells; ++z) {
            const Vec3 corner = Vec3(x, 0, z) * gridSpacing;
            AddLine(triangles, corner, corner + Vec3{gridSpacing, 0, 0}, kGridColor);
            AddLine(triangles, corner, corner + Vec3{0, 0, gridSpacing}, kGridColor);
        }
    }
    std::vector<Prop*> props = World::FindAll<Prop>();
    // Sorts by depth in the camera's own space, greatest first, so that nearer props are drawn
    // over farther ones. Props at equal depth keep their order.
    std::ranges::stable_sort(props, std::greater{}, [this](const Prop* prop) {
        return camera->Owner()->InverseTransformPoint(prop->Owner()->Position()).z;
    });
    for (const Prop* prop : props) {
        const GameObject& object = *prop->Owner();
        // The line goes in before its ball, which then covers the end at the centre.
        AddLine(triangles, object.Position(), object.Position() + object.Forward() * prop->lineLength,
                prop->color);
        AddBall(triangles, *prop);
    }
}

void SpaceView::AddLine(std::vector<MeshVertex>& triangles, Vec3 from, Vec3 to, Color color) const {
    const auto start = camera->Project(from);
    const auto end = camera->Project(to);
    // A line with one end that cannot be projected is dropped whole, not clipped.
    if (!start || !end) return;
    // The direction turned by a right angle and cut to half the width. A line from (0, 0) to (10,
    // 0) gets the side (0, 1.2) and so is 2.4 wide.
    const Vec2 side = Vec2(Normalized({start->y - end->y, end->x - start->x, 0})) * kHalfLineWidth;
    for (const Vec2& point :
         {*start - side, *start + side, *end + side, *start - side, *end + side, *end - side}) {
        triangles.push_back({.position = point, .color = color});
    }
}

void SpaceView::AddBall(std::vector<MeshVertex>& triangles, const Prop& prop) const {
    const Vec3 position = prop.Owner()->Position();
    const auto centre = camera->Project(position);
    // The camera's up direction lies across its view, so the projected distance from centre to top
    // is the ball's radius on screen and shrinks with distance.
    const auto top = camera->Project(position + camera->Owner()->Up() * prop.radius);
    if (!centre || !top) return;
    const auto rim = [&](int side) {
        // Turns that radius by 11.25 degrees for each side; side 32 makes a full turn and closes
        // the circle.
        const Vec3 spoke =
            FromEuler({0, 0, 360.0f * static_cast<float>(side) / kBallSides}) * Vec3(*top - *centre, 0);
        return MeshVertex{.position = *centre + Vec2(spoke), .color = prop.color * kBallShade};
    };
    for (int side = 0; side < kBallSides; ++side) {
        // One triangle for each side, with the plain colour in the centre and the darker one at
        // the rim, which gives the disc its round look.
        triangles.insert(triangles.end(),
                         {{.position = *centre, .color = prop.color}, rim(side), rim(side + 1)});
    }
}

}  // namespace quorix
