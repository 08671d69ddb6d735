/*
 * Turns one shape element into a contour. ReadShape looks up a reader by the element's name, and
 * that reader takes its numbers and points from the attributes. Simple outlines are built here
 * from lines and cubic arcs, while blobs, limbs and ribs are handed on to the spline functions as
 * knots or joints. Missing attributes, short point lists and malformed path commands end in a
 * std::runtime_error that names no file or line.
 */
#include "portraits/shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "common/words.h"
#include "portraits/splines.h"

namespace quorix::content {
namespace {

/// Handle length of the cubic curve that is nearest to a quarter circle.
constexpr double kArcHandle = 0.5523;

/// The point `turns` of the way round `oval`, clockwise from the top, at `reach` times its radii.
Point Around(const Oval& oval, double turns, double reach = 1) {
    // Zero turns gives (0, -1), the top, since y grows downwards; a quarter turn gives (1, 0), the
    // right.
    const double angle = 2 * std::numbers::pi * turns;
    return oval.centre + Point(std::sin(angle), -std::cos(angle)) * oval.radii * reach;
}

// The words are views into the attribute's text, so they must not outlive the document.
std::vector<std::string_view> PointWords(pugi::xml_node element) {
    auto words = SplitWords(element.attribute("points").value());
    if (words.size() < 2) throw std::runtime_error("'points' needs at least two points");
    return words;
}

// Stricter than SVG: the number of points must fit the command exactly, and only L may take
// several. A second curve needs its own letter.
void AddPathCommand(Contour& contour, char command, std::string_view arguments) {
    std::vector<Point> points;
    for (const std::string_view word : SplitWords(arguments)) points.push_back(ToPoint(word));

    if (command == 'M' && points.size() == 1) {
        contour.MoveTo(points[0]);
    } else if (command == 'L' && !points.empty()) {
        for (const Point point : points) contour.LineTo(point);
    } else if (command == 'Q' && points.size() == 2) {
        contour.QuadTo(points[0], points[1]);
    } else if (command == 'C' && points.size() == 3) {
        contour.CurveTo(points[0], points[1], points[2]);
    } else if (command == 'Z' && points.empty()) {
        contour.Close();
    } else {
        throw std::runtime_error(fmt::format("bad path command '{}{}'", command, arguments));
    }
}

Contour ReadPath(pugi::xml_node element) {
    std::string_view data = element.attribute("d").value();
    if (!data.starts_with('M')) throw std::runtime_error("'d' must start with M");
    Contour contour;
    while (!data.empty()) {
        // The search starts at 1 to skip the current command, and the end of the text stands in
        // when no further command follows. "M0,0L10,0Z" splits into M with "0,0", L with "10,0"
        // and Z with nothing. As `end` is at least 1, the loop moves on in each round.
        const std::size_t end = std::min(data.find_first_of("MLQCZ", 1), data.size());
        AddPathCommand(contour, data.front(), data.substr(1, end - 1));
        data.remove_prefix(end);
    }
    return contour;
}

// Needs at least one corner. The readers guarantee it: a points list has two or more, a star four
// or more.
Contour Polygon(std::span<const Point> corners) {
    Contour contour;
    contour.MoveTo(corners.front());
    for (const Point corner : corners.subspan(1)) contour.LineTo(corner);
    contour.Close();
    return contour;
}

Contour ReadPolygon(pugi::xml_node element) {
    std::vector<Point> corners;
    for (const std::string_view word : PointWords(element)) corners.push_back(ToPoint(word));
    return Polygon(corners);
}

Contour RoundedBox(Point min, Point max, Point radii) {
    // Distance from the box's corner to the curve handles, not from the arc's end: radius 10 gives
    // 4.477, which leaves a handle of 5.523. Zero radii shrink the arcs to points and leave a
    // sharp box.
    const Point handle = radii * (1 - kArcHandle);
    Contour contour;
    contour.MoveTo({min.x + radii.x, min.y});
    contour.LineTo({max.x - radii.x, min.y});
    contour.CurveTo({max.x - handle.x, min.y}, {max.x, min.y + handle.y}, {max.x, min.y + radii.y});
    contour.LineTo({max.x, max.y - radii.y});
    contour.CurveTo({max.x, max.y - handle.y}, {max.x - handle.x, max.y}, {max.x - radii.x, max.y});
    contour.LineTo({min.x + radii.x, max.y});
    contour.CurveTo({min.x + handle.x, max.y}, {min.x, max.y - handle.y}, {min.x, max.y - radii.y});
    contour.LineTo({min.x, min.y + radii.y});
    contour.CurveTo({min.x, min.y + handle.y}, {min.x + handle.x, min.y}, {min.x + radii.x, min.y});
    contour.Close();
    return contour;
}

Contour ReadRect(pugi::xml_node element) {
    const Point corner(ReadNumber(element, "x", 0), ReadNumber(element, "y", 0));
    const Point size(ReadNumber(element, "width"), ReadNumber(element, "height"));
    // Held to half the shorter side, or opposite arcs would overlap: a box of 40 by 10 with rx 8
    // gets 5.
    const double radius = std::min({ReadNumber(element, "rx", 0), size.x / 2, size.y / 2});
    return RoundedBox(corner, corner + size, Point(radius));
}

Contour ReadEllipse(pugi::xml_node element) {
    return OvalContour(ReadOval(element));
}

Contour ReadBlob(pugi::xml_node element) {
    std::vector<Knot> knots;
    for (std::string_view word : PointWords(element)) {
        const bool is_corner = word.ends_with('!');
        // The mark must go before the rest is read as a point.
        if (is_corner) word.remove_suffix(1);
        knots.push_back({ToPoint(word), is_corner});
    }
    if (element.attribute("symmetric").as_bool()) {
        // Mirrors the knots in reverse order, so that the outline carries on from the last one
        // back to the first. Knots on the axis are not doubled: 0,0 10,5 0,10 gains only -10,5.
        // The knot is copied first because push_back may move the vector's storage.
        for (std::size_t i = knots.size(); i-- > 0;) {
            const auto [at, is_corner] = knots[i];
            if (at.x != 0) knots.push_back({{-at.x, at.y}, is_corner});
        }
    }
    return Blob(knots);
}

std::vector<Joint> ReadJoints(pugi::xml_node element) {
    std::vector<Joint> joints;
    for (const std::string_view word : PointWords(element)) {
        // A joint is written as "x,y,radius".
        const auto numbers = ToNumbers(word, 3, 3);
        joints.push_back({{numbers[0], numbers[1]}, numbers[2]});
    }
    return joints;
}

Band ReadBand(pugi::xml_node element) {
    const auto numbers = ToNumbers(element.attribute("band").as_string("-1,1"), 2, 2);
    return {numbers[0], numbers[1]};
}

Contour ReadLimb(pugi::xml_node element) {
    return Limb(ReadJoints(element), ReadBand(element));
}

Contour ReadRibs(pugi::xml_node element) {
    return Ribs(ReadJoints(element), ReadBand(element));
}

int ReadCount(pugi::xml_node element, const char* name) {
    // Fractions are cut off, so 5.9 counts as 5.
    const int count = static_cast<int>(ReadNumber(element, name));
    if (count < 2) throw std::runtime_error(fmt::format("\"{}\" must be at least 2", name));
    return count;
}

Contour ReadStar(pugi::xml_node element) {
    const Oval oval = ReadOval(element);
    const int corner_count = 2 * ReadCount(element, "tips");
    // The notch is a share of the horizontal radius but is applied to both axes: inner 5 with
    // radii 10 and 20 puts the notches at half of each radius.
    const double notch = ReadNumber(element, "inner") / oval.radii.x;
    std::vector<Point> corners;
    for (int i = 0; i < corner_count; ++i) {
        // Even corners are tips and odd ones notches, starting with a tip at the top. Five tips
        // make ten corners, a tenth of a turn apart.
        corners.push_back(Around(oval, static_cast<double>(i) / corner_count, i % 2 == 0 ? 1 : notch));
    }
    return Polygon(corners);
}

Contour ReadCloud(pugi::xml_node element) {
    constexpr double kStartAtRight = 0.25;
    constexpr double kHandleInset = 0.08;
    const Oval oval = ReadOval(element);
    const int puffs = ReadCount(element, "puffs");
    const double bulge = ReadNumber(element, "bulge");
    // Whole values of `puff` are the points where two puffs meet. With four puffs the first runs
    // from 0.25 to 0.5 turns, and its handles sit at 0.27 and 0.48, pushed out to `bulge` times
    // the radii. The last puff ends a full turn on, back at the start.
    const auto rim = [&](double puff, double reach) {
        return Around(oval, kStartAtRight + puff / puffs, reach);
    };

    Contour contour;
    contour.MoveTo(rim(0, 1));
    for (int puff = 0; puff < puffs; ++puff) {
        contour.CurveTo(rim(puff + kHandleInset, bulge), rim(puff + 1 - kHandleInset, bulge),
                        rim(puff + 1, 1));
    }
    contour.Close();
    return contour;
}

}  // namespace

Contour ReadShape(pugi::xml_node element) {
    // Names are matched exactly, and the keys are literals, so the views stay valid. Circle and
    // ellipse share a reader because ReadOval tells them apart by their attributes.
    static const std::map<std::string_view, Contour (*)(pugi::xml_node)> kReaders = {
        {"path", ReadPath},       {"polygon", ReadPolygon}, {"rect", ReadRect}, {"circle", ReadEllipse},
        {"ellipse", ReadEllipse}, {"blob", ReadBlob},       {"limb", ReadLimb}, {"ribs", ReadRibs},
        {"star", ReadStar},       {"cloud", ReadCloud},
    };
    const auto reader = kReaders.find(element.name());
    if (reader == kReaders.end())
        throw std::runtime_error(fmt::format("unknown element \"{}\"", element.name()));
    return reader->second(element);
}

double ReadNumber(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw std::runtime_error(fmt::format("\"{}\" is missing", name));
    return ToNumber(attribute.value());
}

double ReadNumber(pugi::xml_node element, const char* name, double fallback) {
    // The fallback covers only an absent attribute; one that is present is parsed, even when
    // empty.
    return element.attribute(name) ? ReadNumber(element, name) : fallback;
}

Point ToPoint(std::string_view text) {
    const auto numbers = ToNumbers(text, 2, 2);
    return {numbers[0], numbers[1]};
}

Oval ReadOval(pugi::xml_node element) {
    const Point centre(ReadNumber(element, "cx", 0), ReadNumber(element, "cy", 0));
    // `r` wins over `rx` and `ry`. Without it both of those are required.
    if (element.attribute("r")) return {centre, Point(ReadNumber(element, "r"))};
    return {centre, {ReadNumber(element, "rx"), ReadNumber(element, "ry")}};
}

Contour OvalContour(const Oval& oval) {
    // With radii of half the box, the straight sides have no length and only the four arcs remain.
    return RoundedBox(oval.centre - oval.radii, oval.centre + oval.radii, oval.radii);
}

}  // namespace quorix::content
