/*
 * Records outlines as lists of path steps, maps them through affine matrices, and measures or
 * prints them. Quadratic curves become cubic on entry, so the later passes meet only M, L, C and
 * Z. The pen follows the last end point, because QuadTo needs to know where its curve starts.
 */
#include "portraits/contour.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <iterator>

namespace quorix::content {
namespace {

// Measure looks at t = 1/6 to 5/6 within a curve and at its end, so the bounds of a curve are
// close but not exact.
constexpr int kSamplesPerCurve = 6;

Point OnCurve(Point start, const std::vector<Point>& rest, double t) {
    const double u = 1 - t;
    return u * u * u * start + 3 * u * u * t * rest[0] + 3 * u * t * t * rest[1] + t * t * t * rest[2];
}

}  // namespace

Transform Place(Point at, double size, double turn_degrees) {
    const double cosine = size * std::cos(glm::radians(turn_degrees));
    const double sine = size * std::sin(glm::radians(turn_degrees));
    // glm takes the values column by column: images of the x and y axes, then the shift. At size 1
    // a turn of 90 sends (1,0) to (0,1), which is clockwise with y down.
    return {cosine, sine, 0, -sine, cosine, 0, at.x, at.y, 1};
}

Transform Flip() {
    return {-1, 0, 0, 0, 1, 0, 0, 0, 1};
}

Point Apply(const Transform& transform, Point point) {
    return Point(transform * glm::dvec3(point, 1));
}

double ScaleOf(const Transform& transform) {
    // The length of the transformed x axis, which a turn leaves alone. It speaks for both axes
    // only while they scale alike, as they do after Place and Flip.
    return glm::length(Point(transform[0]));
}

bool IsFlipped(const Transform& transform) {
    return glm::determinant(transform) < 0;
}

void Bounds::Include(Point point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Contour::MoveTo(Point end) {
    steps_.push_back({'M', {end}});
    pen_ = end;
}

void Contour::LineTo(Point end) {
    steps_.push_back({'L', {end}});
    pen_ = end;
}

void Contour::QuadTo(Point control, Point end) {
    constexpr double kToCubic = 2.0 / 3;
    // Each cubic control lies two thirds of the way from an end to the quadratic one: from 0 to 6
    // with control 3, they are 2 and 4.
    CurveTo(glm::mix(pen_, control, kToCubic), glm::mix(end, control, kToCubic), end);
}

void Contour::CurveTo(Point first_control, Point second_control, Point end) {
    steps_.push_back({'C', {first_control, second_control, end}});
    pen_ = end;
}

void Contour::Close() {
    steps_.push_back({'Z', {}});
}

Contour Contour::Transformed(const Transform& transform) const {
    Contour moved = *this;
    for (Step& step : moved.steps_) {
        for (Point& point : step.points) point = Apply(transform, point);
    }
    moved.pen_ = Apply(transform, pen_);
    return moved;
}

Bounds Contour::Measure() const {
    Bounds bounds;
    Point pen{};
    for (const auto& [command, points] : steps_) {
        if (points.empty()) continue;
        if (command == 'C') {
            for (int sample = 1; sample < kSamplesPerCurve; ++sample) {
                bounds.Include(OnCurve(pen, points, static_cast<double>(sample) / kSamplesPerCurve));
            }
        }
        pen = points.back();
        bounds.Include(pen);
    }
    return bounds;
}

std::string Contour::PathData() const {
    std::string data;
    for (const auto& [command, points] : steps_) {
        data += command;
        for (const Point point : points) {
            fmt::format_to(std::back_inserter(data), "{:.2f},{:.2f} ", point.x, point.y);
        }
    }
    return data;
}

}  // namespace quorix::content
