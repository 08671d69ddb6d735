#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "portraits/palette.h"
#include "portraits/part_library.h"
#include "portraits/svg_canvas.h"

namespace quorix::content {

/// A part chosen for a slot, with its adjustments.
struct Fitting {
    std::string part;
    Transform placement{1};
    std::map<std::string, std::string> colours;
};

/// By the name of the slot.
using Fittings = std::map<std::string, Fitting, std::less<>>;

/// What an element inherits from those around it.
struct Brush {
    Palette palette;
    Transform transform{1};
    /// Width of the ink line round each filled shape.
    double outline = 0;
    /// Width of the heavier line that runs beneath all outlined shapes and so shows only round the whole.
    double silhouette = 0;
};

/// Draws parts, as docs/creatures.md describes them, on a canvas. A faulty element throws `PartError`.
class Painter {
public:
    /// Both must outlive the painter.
    Painter(const PartLibrary& parts, const Fittings& fittings);

    /// Draws a part on a layer of its own.
    void Paint(std::string_view part, const Brush& brush);

    const SvgCanvas& Canvas() const { return canvas_; }
    /// Of the shapes that have a silhouette.
    const Bounds& SolidBounds() const { return solid_bounds_; }
    /// The last `<focus>` met: the face.
    const std::optional<Oval>& Focus() const { return focus_; }
    bool HasMetSlot(std::string_view name) const { return slots_met_.contains(name); }

private:
    void PaintElement(pugi::xml_node element, Brush brush);
    void PaintPlaced(pugi::xml_node element, const Brush& brush);
    void PaintPart(std::string_view id, const Brush& brush);
    void PaintSlot(pugi::xml_node slot, Brush brush);
    void PaintSolid(pugi::xml_node shape, const Brush& brush);
    void PaintLine(pugi::xml_node shape, const Brush& brush);
    void AddToSilhouette(const Contour& contour, const Brush& brush, double extra_width);

    const PartLibrary& parts_;
    const Fittings& fittings_;
    SvgCanvas canvas_;
    Bounds solid_bounds_;
    std::optional<Oval> focus_;
    std::set<std::string, std::less<>> slots_met_;
    int depth_ = 0;
};

}  // namespace quorix::content
