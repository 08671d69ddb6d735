#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <string>
#include <vector>

namespace quorix::content {

/// In design units, y down.
using Point = glm::dvec2;
using Transform = glm::dmat3;

/// Scales, then turns clockwise, then moves to `at`.
Transform Place(Point at, double size = 1, double turn_degrees = 0);
/// Swaps left and right.
Transform Flip();
Point Apply(const Transform& transform, Point point);
double ScaleOf(const Transform& transform);
bool IsFlipped(const Transform& transform);

struct Bounds {
    Point min = Point(std::numeric_limits<double>::max());
    Point max = Point(std::numeric_limits<double>::lowest());

    void Include(Point point);
    Point Size() const { return max - min; }
};

/// The geometry of one shape: any number of runs of lines and cubic curves.
class Contour {
public:
    void MoveTo(Point end);
    void LineTo(Point end);
    void QuadTo(Point control, Point end);
    void CurveTo(Point first_control, Point second_control, Point end);
    void Close();

    Contour Transformed(const Transform& transform) const;
    Bounds Measure() const;
    /// As the `d` attribute of an SVG path.
    std::string PathData() const;

private:
    struct Step {
        char command;
        std::vector<Point> points;
    };

    std::vector<Step> steps_;
    Point pen_{};
};

}  // namespace quorix::content
