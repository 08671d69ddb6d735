#pragma once

#include <span>
#include <string>

#include "common/picture.h"
#include "portraits/contour.h"
#include "portraits/palette.h"
#include "portraits/shapes.h"

namespace quorix::content {

/// Collects fills and strokes as a plain SVG document, using only what the rasteriser understands.
class SvgCanvas {
public:
    /// Lit from the upper left, with a hard-edged shadow and light reflected into its far side.
    void FillShaded(const Contour& contour, const Ramp& ramp, double opacity);
    /// With one colour, or several spread evenly from top to bottom.
    void Fill(const Contour& contour, std::span<const Pixel> colours, double opacity);
    /// Only the share of `contour` inside `oval`; this stands in for clipping, which the rasteriser lacks.
    void FillPatch(const Contour& contour, const Oval& oval, const Transform& transform, Pixel colour,
                   double opacity);
    /// Fading out from the middle of `oval`.
    void FillGlow(const Oval& oval, const Transform& transform, Pixel colour, double opacity);
    void Stroke(const Contour& contour, Pixel colour, double width, double opacity = 1);

    /// A stroke beneath everything on the current layer.
    void StrokeBeneath(const Contour& contour, Pixel colour, double width);
    void StartLayer();

    std::string Document(Point size) const;

private:
    struct Stop {
        double offset;
        Pixel colour;
    };

    std::string AddGradient(std::string_view kind, const std::string& geometry, std::span<const Stop> stops);
    std::string AddRadialGradient(const Oval& oval, const Transform& transform, std::span<const Stop> stops);
    void AddFill(const Contour& contour, const std::string& paint, double opacity);

    int gradient_count_ = 0;
    std::string gradients_;
    std::string finished_layers_;
    std::string beneath_;
    std::string layer_;
};

}  // namespace quorix::content
