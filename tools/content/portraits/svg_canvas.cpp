/*
 * Collects shapes as SVG text and joins it into one document. Fills and strokes append to the
 * current layer, while StrokeBeneath appends to a separate text that is put out before that layer.
 * StartLayer closes both and begins anew above them. Gradients gather in a list of their own, and
 * shapes refer to them by id.
 */
#include "portraits/svg_canvas.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/common.hpp>
#include <vector>

namespace quorix::content {
namespace {

/// Where the light falls on a shape and how far it reaches, as shares of the shape's bounds.
constexpr Point kLightCentre(0.39, 0.31);
constexpr double kLightReach = 0.8;

/// The rasteriser loses precision on a unit circle, so gradients are drawn larger and scaled down.
constexpr double kGradientRadius = 100;

// Leaves out alpha, which SVG takes as a separate opacity; see Opacity.
std::string Hex(Pixel colour) {
    return fmt::format("#{:02X}{:02X}{:02X}", colour.r, colour.g, colour.b);
}

double Opacity(Pixel colour) {
    return colour.a / 255.0;
}

// `share` must lie between 0 and 1, or the rounded result may not fit into a byte.
Pixel Mix(Pixel from, Pixel to, double share) {
    const auto mix = [&](double a, double b) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, share)));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Pixel Faded(Pixel colour, double share) {
    // Fades to the same colour with zero alpha, not to transparent black, so the hue holds: alpha
    // 200 at share 0.5 gives 100.
    return Mix({colour.r, colour.g, colour.b, 0}, colour, share);
}

std::string StrokedPath(const Contour& contour, Pixel colour, double width, double opacity) {
    return fmt::format("<path d=\"{}\" fill='none' stroke=\"{}\" stroke-width='{:.2f}' opacity='{:.2f}'/>\n",
                       contour.PathData(), Hex(colour), width, opacity * Opacity(colour));
}

}  // namespace

void SvgCanvas::FillShaded(const Contour& contour, const Ramp& ramp, double opacity) {
    const Bounds bounds = contour.Measure();
    // A flat contour has no height or width, and a gradient of zero radius could not be drawn;
    // hence at least one unit.
    const Point size = glm::max(bounds.Size(), Point(1));
    // The narrow gap from 0.665 to 0.685 makes a nearly hard edge between base and shade. Beyond
    // 0.8 the shade turns back towards the base, which lightens the far rim.
    const Stop stops[] = {{0, ramp.light},     {0.46, ramp.base}, {0.665, ramp.base},
                          {0.685, ramp.shade}, {0.8, ramp.shade}, {1, Mix(ramp.shade, ramp.base, 0.55)}};
    // For bounds from 0 to 100 the light sits at (39, 31) and reaches 80 units.
    const Oval lit{bounds.min + size * kLightCentre, size * kLightReach};
    AddFill(contour, AddRadialGradient(lit, Transform(1), stops), opacity);
}

void SvgCanvas::Fill(const Contour& contour, std::span<const Pixel> colours, double opacity) {
    // A single colour needs no gradient, and would make the divisor below zero. Its alpha goes
    // into the opacity here; with several colours it goes into the stops.
    if (colours.size() == 1) return AddFill(contour, Hex(colours[0]), opacity * Opacity(colours[0]));

    std::vector<Stop> stops;
    for (const Pixel colour : colours) {
        // The number of stops so far serves as the index: three colours land at 0, 0.5 and 1.
        stops.push_back(
            {static_cast<double>(stops.size()) / static_cast<double>(colours.size() - 1), colour});
    }
    const Bounds bounds = contour.Measure();
    const std::string axis = fmt::format("x1='0' y1='{:.2f}' x2='0' y2='{:.2f}'", bounds.min.y, bounds.max.y);
    AddFill(contour, AddGradient("linearGradient", axis, stops), opacity);
}

void SvgCanvas::FillPatch(const Contour& contour, const Oval& oval, const Transform& transform, Pixel colour,
                          double opacity) {
    // SVG carries the last stop's colour on outwards, so it has to be transparent to keep the
    // patch inside the oval. The short fade before it softens the edge.
    const Stop stops[] = {{0, colour}, {0.96, colour}, {0.995, Faded(colour, 0)}};
    AddFill(contour, AddRadialGradient(oval, transform, stops), opacity);
}

void SvgCanvas::FillGlow(const Oval& oval, const Transform& transform, Pixel colour, double opacity) {
    const Stop stops[] = {{0, colour}, {0.45, Faded(colour, 0.5)}, {0.995, Faded(colour, 0)}};
    // The oval itself is the shape, so its outline goes through the same transform as the
    // gradient.
    AddFill(OvalContour(oval).Transformed(transform), AddRadialGradient(oval, transform, stops), opacity);
}

void SvgCanvas::Stroke(const Contour& contour, Pixel colour, double width, double opacity) {
    layer_ += StrokedPath(contour, colour, width, opacity);
}

void SvgCanvas::StrokeBeneath(const Contour& contour, Pixel colour, double width) {
    // Goes under all shapes of the current layer, even those added earlier, so these lines show
    // only outside the shapes and not where two of them meet.
    beneath_ += StrokedPath(contour, colour, width, 1);
}

// Lines beneath the new layer will cover what was drawn before it. The gradients are left alone,
// because finished shapes still refer to them.
void SvgCanvas::StartLayer() {
    finished_layers_ += beneath_ + layer_;
    beneath_.clear();
    layer_.clear();
}

// Changes nothing, so a canvas can be written out, painted further and written out again, as
// Portrait::HeadMarker does. The open layer follows the finished ones in the order that StartLayer
// would give it.
std::string SvgCanvas::Document(Point size) const {
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\">\n<defs>\n{}</defs>\n"
        "<g stroke-linejoin='round' stroke-linecap='round'>\n{}{}{}</g>\n</svg>\n",
        size.x, size.y, gradients_, finished_layers_, beneath_, layer_);
}

std::string SvgCanvas::AddGradient(std::string_view kind, const std::string& geometry,
                                   std::span<const Stop> stops) {
    // Counts on across layers, so an id stays unique within the document.
    const int id = ++gradient_count_;
    gradients_ += fmt::format("<{} id='g{}' gradientUnits='userSpaceOnUse' {}>", kind, id, geometry);
    for (const auto& [offset, colour] : stops) {
        gradients_ += fmt::format("<stop offset='{:.3f}' stop-color=\"{}\" stop-opacity='{:.2f}'/>", offset,
                                  Hex(colour), Opacity(colour));
    }
    gradients_ += fmt::format("</{}>\n", kind);
    return fmt::format("url(#g{})", id);
}

std::string SvgCanvas::AddRadialGradient(const Oval& oval, const Transform& transform,
                                         std::span<const Stop> stops) {
    // The first two columns of the transform show where the x and y axes go. Scaled by radius /
    // 100, they map the large circle onto the oval: radius 50 under a doubling gives a factor of
    // 1, and so a reach of 100 units.
    const Point across = Point(transform[0]) * oval.radii.x / kGradientRadius;
    const Point down = Point(transform[1]) * oval.radii.y / kGradientRadius;
    const Point centre = Apply(transform, oval.centre);
    const std::string geometry = fmt::format(
        "cx='0' cy='0' r=\"{}\" gradientTransform='matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})'",
        kGradientRadius, across.x, across.y, down.x, down.y, centre.x, centre.y);
    return AddGradient("radialGradient", geometry, stops);
}

void SvgCanvas::AddFill(const Contour& contour, const std::string& paint, double opacity) {
    // This opacity multiplies with that of the gradient's stops.
    layer_ +=
        fmt::format("<path d=\"{}\" fill=\"{}\" opacity='{:.2f}'/>\n", contour.PathData(), paint, opacity);
}

}  // namespace quorix::content
