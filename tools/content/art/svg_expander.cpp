/*
 * Flattens a drawing into plain SVG by walking its symbol recursively and appending text to two
 * strings, one for the body and one for the gradients. Element resolves placeholders and inherited
 * style, then has Copy write one group per copy, which leads on to child elements, to the part a
 * `use` names, or to Shape. Attributes are consumed on the way: Take removes what is handled here,
 * and the rest is written out on a shape or becomes variables on a `use`. Strings and gradient ids
 * grow during the walk, so an Expander serves one document.
 */
#include "art/svg_expander.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <set>

#include "common/words.h"

namespace quorix::content {
namespace {

using Attributes = std::map<std::string, std::string>;

// The drawing's symbol is level 1. A `use` takes one level and the part it names another, so
// nested parts cost at least two levels each.
constexpr int kDeepestNesting = 48;
const std::set<std::string_view> kShapes = {"path", "rect", "circle", "ellipse", "polygon"};

/// What an element inherits from those around it.
struct Style {
    Variables variables;
    std::string fill = "none";
    std::string stroke = "none";
    double stroke_width = 1;
    /// Set while drawing the outline below a group: how much wider its strokes are drawn.
    std::optional<double> outline;
    int depth = 0;
};

// Removes the attribute as well as returning it, so that it is not also written on a shape or
// passed to a part. The fallback stands in for a missing attribute; one that is present but empty
// comes back empty.
std::string Take(Attributes& attributes, const std::string& name, std::string fallback = "") {
    auto entry = attributes.extract(name);
    return entry ? std::move(entry.mapped()) : std::move(fallback);
}

// Tips and notches alternate clockwise around the centre, starting straight up, as y grows
// downwards. With r 10, inner 4 and five tips there are ten corners 36 degrees apart, beginning
// "0.00,-10.00" and "2.35,-3.24".
std::string StarCorners(Attributes& attributes) {
    const double tips = ToNumber(Take(attributes, "tips", "5"));
    const double outer = ToNumber(Take(attributes, "r"));
    const double inner = ToNumber(Take(attributes, "inner"));
    const double x = ToNumber(Take(attributes, "cx", "0"));
    const double y = ToNumber(Take(attributes, "cy", "0"));
    std::string corners;
    for (int i = 0; i < 2 * tips; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = i * std::numbers::pi / tips;
        corners += fmt::format("{:.2f},{:.2f} ", x + radius * std::sin(angle), y - radius * std::cos(angle));
    }
    return corners;
}

/// The transform of each copy that `mirror` or `repeat` asks for, or one empty transform.
std::vector<std::string> CopyTransforms(Attributes& attributes) {
    // The mirrored copy comes first, so the original is drawn over it where they overlap.
    if (Take(attributes, "mirror") == "true") return {"scale(-1 1)", ""};
    const double count = ToNumber(Take(attributes, "repeat", "1"));
    const std::string step = Take(attributes, "step");
    // Steps accumulate: repeat 3 with step rotate(30) gives an empty transform, rotate(30) and
    // rotate(30)rotate(30). The list starts with one entry, so a repeat of 0 still draws the
    // element once.
    std::vector<std::string> transforms = {""};
    while (transforms.size() < count) transforms.push_back(transforms.back() + step);
    return transforms;
}

class Expander {
public:
    explicit Expander(const ArtLibrary& library) : library_(library) {}

    // The output has no viewBox; a translation moves the origin instead. A viewBox of "-60 -60 120
    // 120" gives width and height 120 and translate(60 60).
    std::string Document(const Drawing& drawing) {
        const std::vector<std::string_view> box = SplitWords(drawing.symbol.attribute("viewBox").value());
        if (box.size() != 4) throw std::runtime_error("a symbol needs a viewBox of four numbers");

        Style style{.variables = drawing.variables};
        // A drawing's own `ink` is kept, since emplace does not replace an entry. Shape relies on
        // the name being there when it draws outlines.
        style.variables.emplace("ink", "ink");
        Element(drawing.symbol, style);
        return fmt::format(
            R"svg(<svg width="{}" height="{}"><defs>{}</defs><g transform="translate({} {})" )svg"
            R"svg(stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)svg",
            box[2], box[3], gradients_, -ToNumber(box[0]), -ToNumber(box[1]), body_);
    }

private:
    void Element(pugi::xml_node node, const Style& inherited) {
        library_.At(node, [&] {
            Attributes attributes;
            for (const pugi::xml_attribute attribute : node.attributes()) {
                // Placeholders see the variables from outside this element. What a `use` sets
                // takes effect in the part it names, so a `use` can hand down a value it was given
                // itself.
                attributes[attribute.name()] = Substitute(attribute.value(), inherited.variables);
            }
            // A part may be pasted several times, and its id would then be repeated on shapes or
            // handed on as a variable.
            attributes.erase("id");
            const Style style = Inherit(inherited, attributes);
            const std::string outline = Take(attributes, "outline");
            const std::vector<std::string> copies = CopyTransforms(attributes);

            if (!outline.empty()) {
                Style below = style;
                // Nested outlines add up: 4 inside a group outlined by 6 is drawn 10 wider.
                below.outline = style.outline.value_or(0) + ToNumber(outline);
                // The outlines of all copies go down before the copies themselves, so one copy's
                // outline does not cover its neighbour.
                for (const std::string& copy : copies) Copy(node, attributes, copy, below);
                // Inside another group's outline, this wider one has covered everything.
                if (style.outline) return;
            }
            for (const std::string& copy : copies) Copy(node, attributes, copy, style);
        });
    }

    static Style Inherit(Style style, Attributes& attributes) {
        if (++style.depth > kDeepestNesting) throw std::runtime_error("a part uses itself");
        style.fill = Take(attributes, "fill", style.fill);
        style.stroke = Take(attributes, "stroke", style.stroke);
        if (attributes.contains("stroke-width"))
            style.stroke_width = ToNumber(Take(attributes, "stroke-width"));
        return style;
    }

    // Takes the attributes by value because it consumes them, and the caller needs them again for
    // the next copy. The copy's transform stands first and is therefore applied last: a `use` is
    // placed by x and y before it is mirrored or stepped.
    void Copy(pugi::xml_node node, Attributes attributes, const std::string& copy_transform,
              const Style& style) {
        const std::string_view element = node.name();
        std::string transform = copy_transform;
        if (element == "use") {
            transform +=
                fmt::format("translate({} {})", Take(attributes, "x", "0"), Take(attributes, "y", "0"));
        }
        transform += Take(attributes, "transform");
        const std::string opacity = Take(attributes, "opacity");

        body_ += fmt::format(R"(<g transform="{}")", transform);
        body_ += opacity.empty() ? ">" : fmt::format(R"( opacity="{}">)", opacity);
        if (element == "use") {
            Use(attributes, style);
        } else if (element == "g" || element == "symbol") {
            for (const pugi::xml_node child : node) Element(child, style);
        } else if (element == "star") {
            Shape("polygon", {{"points", StarCorners(attributes)}}, style);
        } else if (kShapes.contains(element)) {
            Shape(element, attributes, style);
        } else {
            throw std::runtime_error(fmt::format("<{}> cannot be drawn", element));
        }
        body_ += "</g>";
    }

    void Use(Attributes& attributes, Style style) {
        const std::string href = Take(attributes, "href");
        // Paint, position and the other handled attributes are gone by now, so the rest are the
        // part's parameters. They replace variables of the same name for this part and what lies
        // below it.
        for (const auto& [name, value] : attributes) style.variables[name] = value;
        Element(library_.Find(href.starts_with('#') ? href.substr(1) : href), style);
    }

    void Shape(std::string_view element, const Attributes& attributes, const Style& style) {
        // An outline is a widened stroke, so a shape without a stroke adds nothing to it.
        if (style.outline && style.stroke == "none") return;
        body_ += fmt::format("<{}", element);
        for (const auto& [name, value] : attributes) body_ += fmt::format(R"( {}="{}")", name, value);
        body_ += Paint("fill", style.outline ? "none" : style.fill);
        body_ += Paint("stroke", style.outline ? style.variables.at("ink") : style.stroke);
        // A stroke of 4 with an outline of 6 is drawn 10 wide, so 3 show on either side of the
        // stroke laid over it.
        body_ += fmt::format(R"( stroke-width="{}"/>)", style.stroke_width + style.outline.value_or(0));
    }

    std::string Paint(std::string_view attribute, const std::string& paint) {
        if (paint == "none") return fmt::format(R"( {}="none")", attribute);
        if (!paint.ends_with(')')) {
            const Colour colour = library_.Colours().Find(paint);
            return fmt::format(R"( {0}="{1}" {0}-opacity="{2}")", attribute, colour.hex, colour.opacity);
        }
        // Equal paint text shares one gradient. The id uses the map's size before insertion, so
        // ids run paint0, paint1 and so on.
        const auto [entry, is_new] =
            gradient_ids_.emplace(paint, fmt::format("paint{}", gradient_ids_.size()));
        if (is_new) gradients_ += GradientElement(paint, entry->second, library_.Colours());
        return fmt::format(R"svg( {}="url(#{})")svg", attribute, entry->second);
    }

    const ArtLibrary& library_;
    std::map<std::string, std::string> gradient_ids_;
    std::string gradients_;
    std::string body_;
};

}  // namespace

std::string ExpandToPlainSvg(const ArtLibrary& library, const Drawing& drawing) {
    return library.At(drawing.symbol, [&] { return Expander(library).Document(drawing); });
}

}  // namespace quorix::content
