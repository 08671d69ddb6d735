/*
 * Walks the elements of a part recursively and draws them. PaintElement takes its own copy of the
 * brush, applies the element's style and calls PaintPlaced for each copy's placement; groups, uses
 * and slots lead from there back to PaintElement, and shapes go to the canvas. Style and transform
 * therefore flow only downwards, while the canvas, bounds, focus and met slots build up in the
 * painter over all calls of Paint.
 */
#include "portraits/painter.h"

#include <fmt/core.h>

#include <vector>

#include "common/words.h"

namespace quorix::content {
namespace {

constexpr int kDeepestNesting = 32;

// pugixml gives an empty string for a missing attribute, so callers can't tell missing from empty.
std::string_view Text(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).value();
}

double Opacity(pugi::xml_node element) {
    return ReadNumber(element, "opacity", 1);
}

void ApplyStyle(pugi::xml_node element, Brush& brush) {
    brush.outline = ReadNumber(element, "outline", brush.outline);
    brush.silhouette = ReadNumber(element, "silhouette", brush.silhouette);
    if (element.attribute("tint")) brush.palette.Recolour("tint", Text(element, "tint"));
    // Settings take effect one by one: "gold=steel steel=gold" leaves both as steel, because the
    // second finds gold already changed.
    for (const std::string_view setting : SplitWords(Text(element, "recolour"))) {
        const auto [name, ramp] = SplitSetting(setting);
        brush.palette.Recolour(name, ramp);
    }
}

/// Where the copies of `element` go: one, unless it is repeated or mirrored.
std::vector<Transform> Placements(pugi::xml_node element, const Transform& parent) {
    Transform own = Place(ToPoint(element.attribute("at").as_string("0,0")), ReadNumber(element, "size", 1),
                          ReadNumber(element, "turn", 0));
    // One more flip cancels the inherited one, about the element's own origin, so its position
    // stays mirrored. Together with "flip" it is still a single flip.
    const bool undo_flip = element.attribute("unmirrored").as_bool() && IsFlipped(parent);
    if (element.attribute("flip").as_bool() || undo_flip) own *= Flip();

    std::vector<Transform> copies;
    for (const std::string_view spot : SplitWords(element.attribute("repeat").as_string("0,0"))) {
        const std::vector<double> numbers = ToNumbers(spot, 2, 4);
        const double size = numbers.size() > 2 ? numbers[2] : 1;
        const double turn = numbers.size() > 3 ? numbers[3] : 0;
        // The spot acts on the element's own placement, offset included: an element at 4,0
        // repeated at 10,0,0.5 lands at 12,0 in half size.
        const Transform copy = Place({numbers[0], numbers[1]}, size, turn) * own;
        // The flip happens in the parent's space, so the twin of a copy at 12,0 lands at -12,0. It
        // is painted before the original.
        if (element.attribute("mirror").as_bool()) copies.push_back(parent * Flip() * copy);
        copies.push_back(parent * copy);
    }
    return copies;
}

bool IsOnItsSide(pugi::xml_node element, const Transform& parent) {
    const std::string_view side = Text(element, "side");
    // "left" is drawn only under a flipped parent and "right" only under an unflipped one. The
    // element's own flip or mirror plays no part in this.
    return side.empty() || side == (IsFlipped(parent) ? "left" : "right");
}

}  // namespace

Painter::Painter(const PartLibrary& parts, const Fittings& fittings) : parts_(parts), fittings_(fittings) {}

void Painter::Paint(std::string_view part, const Brush& brush) {
    canvas_.StartLayer();
    PaintPart(part, brush);
}

void Painter::PaintElement(pugi::xml_node element, Brush brush) {
    // Kept apart because the loop overwrites the brush's transform, and each copy must start from
    // the parent's.
    const Transform parent = brush.transform;
    if (!IsOnItsSide(element, parent)) return;
    try {
        ApplyStyle(element, brush);
        for (const Transform& placement : Placements(element, parent)) {
            brush.transform = placement;
            PaintPlaced(element, brush);
        }
    } catch (const PartError&) {
        // A deeper element has already been blamed; wrapping the error again would blame each
        // element around it in turn.
        throw;
    } catch (const std::runtime_error& error) {
        parts_.Fail(element, error.what());
    }
}

void Painter::PaintPlaced(pugi::xml_node element, const Brush& brush) {
    const std::string_view kind = element.name();
    if (kind == "g" || kind == "symbol") {
        for (const pugi::xml_node child : element.children()) PaintElement(child, brush);
    } else if (kind == "use") {
        const std::string_view reference = Text(element, "href");
        PaintPart(reference.substr(reference.starts_with('#') ? 1 : 0), brush);
    } else if (kind == "slot") {
        PaintSlot(element, brush);
    } else if (kind == "focus") {
        const Oval oval = ReadOval(element);
        // Stored in canvas units, so that it still makes sense once the brush is gone.
        focus_ = {Apply(brush.transform, oval.centre), oval.radii * ScaleOf(brush.transform)};
    } else if (kind == "glow") {
        canvas_.FillGlow(ReadOval(element), brush.transform, brush.palette.FindColour(Text(element, "fill")),
                         Opacity(element));
    } else if (element.attribute("stroke")) {
        PaintLine(element, brush);
    } else {
        PaintSolid(element, brush);
    }
}

void Painter::PaintPart(std::string_view id, const Brush& brush) {
    if (++depth_ > kDeepestNesting) throw std::runtime_error(fmt::format("part \"{}\" uses itself", id));
    PaintElement(parts_.Get(id), brush);
    --depth_;
}

void Painter::PaintSlot(pugi::xml_node slot, Brush brush) {
    const std::string_view name = Text(slot, "name");
    // Noted even if nothing is fitted, so that an empty slot can be told from one that was never
    // met.
    slots_met_.emplace(name);
    const auto found = fittings_.find(name);
    if (found == fittings_.end()) return;

    const Fitting& fitting = found->second;
    // Multiplied on the right, the fitting moves within the slot's space: y=-4 in a slot of size 2
    // is 8 units up.
    brush.transform *= fitting.placement;
    for (const auto& [colour, ramp] : fitting.colours) brush.palette.Recolour(colour, ramp);
    PaintPart(fitting.part, brush);
}

void Painter::PaintSolid(pugi::xml_node shape, const Brush& brush) {
    const Contour contour = ReadShape(shape).Transformed(brush.transform);
    const std::vector<std::string_view> fill = SplitWords(Text(shape, "fill"));
    if (fill.empty()) throw std::runtime_error("a shape needs a fill or a stroke");

    // A lone "gold" is shaded if its tones differ. "gold.base" or a hex colour comes back as a
    // flat ramp, and goes to the plain fill as a list of names does.
    if (const Ramp ramp = brush.palette.FindRamp(fill.front()); fill.size() == 1 && !ramp.IsFlat()) {
        canvas_.FillShaded(contour, ramp, Opacity(shape));
    } else {
        std::vector<Pixel> colours;
        for (const std::string_view name : fill) colours.push_back(brush.palette.FindColour(name));
        canvas_.Fill(contour, colours, Opacity(shape));
    }
    for (const pugi::xml_node patch : shape.children("patch")) {
        canvas_.FillPatch(contour, ReadOval(patch), brush.transform,
                          brush.palette.FindColour(Text(patch, "fill")), Opacity(patch));
    }
    // Stroked after the patches, so the ink runs over their edges.
    if (brush.outline > 0) {
        canvas_.Stroke(contour, brush.palette.FindColour("ink"), brush.outline);
        AddToSilhouette(contour, brush, 0);
    }
}

void Painter::PaintLine(pugi::xml_node shape, const Brush& brush) {
    const Contour contour = ReadShape(shape).Transformed(brush.transform);
    // The contour is already in canvas units, so its width has to be scaled separately. The
    // brush's ink widths are not scaled, which keeps outlines equally heavy on small and large
    // parts.
    const double width = ReadNumber(shape, "stroke-width") * ScaleOf(brush.transform);
    // Most lines are ink themselves, so a line is outlined only when it asks for it.
    if (shape.attribute("outline")) {
        canvas_.Stroke(contour, brush.palette.FindColour("ink"), width + 2 * brush.outline);
        AddToSilhouette(contour, brush, width + brush.outline);
    }
    canvas_.Stroke(contour, brush.palette.FindColour(Text(shape, "stroke")), width, Opacity(shape));
}

void Painter::AddToSilhouette(const Contour& contour, const Brush& brush, double extra_width) {
    if (brush.silhouette <= 0) return;
    canvas_.StrokeBeneath(contour, brush.palette.FindColour("ink"), brush.silhouette + extra_width);
    const Bounds bounds = contour.Measure();
    // A stroke straddles its path, so half its width lies outside: an extra width of 8 adds 4 on
    // each side. The silhouette's own width is not counted.
    solid_bounds_.Include(bounds.min - extra_width / 2);
    solid_bounds_.Include(bounds.max + extra_width / 2);
}

}  // namespace quorix::content
