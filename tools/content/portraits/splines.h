#pragma once

#include <span>

#include "portraits/contour.h"

/// Organic shapes from a handful of points, which are far easier to edit than curve handles.
namespace quorix::content {

struct Knot {
    Point at;
    bool is_corner = false;
};

/// A closed smooth curve through `knots`.
Contour Blob(std::span<const Knot> knots);

struct Joint {
    Point at;
    double radius = 0;
};

/// A band across a limb, from -1 at one edge to 1 at the other.
struct Band {
    double from = -1;
    double to = 1;
};

/// A tube through at least two `joints`, with round ends, or a point where the last radius is zero.
Contour Limb(std::span<const Joint> joints, Band band);

/// Curved lines across the same tube.
Contour Ribs(std::span<const Joint> joints, Band band);

}  // namespace quorix::content
