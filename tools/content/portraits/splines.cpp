/*
 * Builds smooth outlines from a few points. Blob joins a ring of knots with cubic curves. For
 * tubes, Sections first samples a spline through the joints, with the radius as a third
 * coordinate, and notes the direction at each cut. Limb turns the edges of those cuts into a ring
 * of knots for Blob, while Ribs draws an open line across the inner cuts.
 */
#include "portraits/splines.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace quorix::content {
namespace {

/// Handle length as a share of the distance to the next knot; four knots then give nearly a circle.
constexpr double kHandleShare = 0.37;
constexpr int kSectionsPerBone = 2;
constexpr double kPointedRadius = 0.6;
constexpr double kRibBow = 3;

Point Direction(Point from, Point to) {
    // Normalising a zero vector would divide by zero, so equal points give no direction.
    return from == to ? Point(0) : glm::normalize(to - from);
}

/// A cut across a limb.
struct Section {
    Point centre;
    double radius = 0;
    Point forward{};

    Point Across(double share) const { return centre + Point(-forward.y, forward.x) * radius * share; }
};

std::vector<Section> Sections(std::span<const Joint> joints) {
    const int last = static_cast<int>(joints.size()) - 1;
    const auto joint = [&](int index) {
        // An index past either end repeats the end joint, which supplies the missing neighbour of
        // the first and last bone.
        const Joint& found = joints[std::clamp(index, 0, last)];
        return glm::dvec3(found.at, found.radius);
    };

    std::vector<Section> sections;
    for (int bone = 0; bone < last; ++bone) {
        const glm::dvec3 a = joint(bone - 1), b = joint(bone), c = joint(bone + 1), d = joint(bone + 2);
        for (int cut = 0; cut < kSectionsPerBone; ++cut) {
            const double t = static_cast<double>(cut) / kSectionsPerBone;
            // At t = 0 this is exactly b; at t = 0.5 it is (9b + 9c - a - d) / 16.
            const glm::dvec3 catmull_rom =
                b + 0.5 * t * (c - a + t * (2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a)));
            // The spline can overshoot below zero: radii 20, 0, 0, 0 give -1.25 halfway.
            sections.push_back({Point(catmull_rom), std::max(catmull_rom.z, 0.0)});
        }
    }
    // The cuts stop short of the end of their bone, so the last joint is added here. Three joints
    // make five sections.
    sections.push_back({joints.back().at, joints.back().radius});

    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& before = sections[i == 0 ? 0 : i - 1];
        const Section& after = sections[std::min(i + 1, sections.size() - 1)];
        sections[i].forward = Direction(before.centre, after.centre);
    }
    return sections;
}

}  // namespace

Contour Blob(std::span<const Knot> knots) {
    const std::size_t count = knots.size();
    const auto tangent = [&](std::size_t i) {
        // A zero tangent puts both handles on the knot itself, which lets the curve turn sharply
        // there.
        if (knots[i].is_corner) return Point(0);
        return Direction(knots[(i + count - 1) % count].at, knots[(i + 1) % count].at);
    };

    Contour contour;
    contour.MoveTo(knots.front().at);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Point from = knots[i].at, to = knots[next].at;
        const double handle = glm::distance(from, to) * kHandleShare;
        contour.CurveTo(from + tangent(i) * handle, to - tangent(next) * handle, to);
    }
    contour.Close();
    return contour;
}

Contour Limb(std::span<const Joint> joints, Band band) {
    std::vector<Section> sections = Sections(joints);
    const auto round_end = [&](const Section& section, double direction) {
        // Half the width of the band, so the cap is about as deep as a half circle: radius 8 gives
        // 8 for the full band and 4 for a band from 0 to 1.
        const double reach = section.radius * (band.to - band.from) / 2;
        return Knot{section.Across((band.from + band.to) / 2) + section.forward * reach * direction};
    };

    const bool is_pointed = sections.back().radius < kPointedRadius;
    const Knot tip = is_pointed ? Knot{sections.back().centre, true} : round_end(sections.back(), 1);
    // The last section gives way to the tip, or its two edge knots would crowd round the point.
    if (is_pointed) sections.pop_back();

    // The ring runs along one edge, over the tip, back along the other edge and round the start.
    std::vector<Knot> knots;
    for (const Section& section : sections) knots.push_back({section.Across(band.from)});
    knots.push_back(tip);
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        knots.push_back({section->Across(band.to)});
    }
    knots.push_back(round_end(sections.front(), -1));
    return Blob(knots);
}

Contour Ribs(std::span<const Joint> joints, Band band) {
    const std::vector<Section> sections = Sections(joints);
    Contour contour;
    // Leaves out both ends, so five sections give three lines. A line bows by half of kRibBow, as
    // a quadratic curve gets only halfway to its control point.
    for (const Section& section : std::span(sections).subspan(1, sections.size() - 2)) {
        contour.MoveTo(section.Across(band.from));
        contour.QuadTo(section.Across((band.from + band.to) / 2) + section.forward * kRibBow,
                       section.Across(band.to));
    }
    return contour;
}

}  // namespace quorix::content
