#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "portraits/contour.h"

namespace quorix::content {

/// The geometry of a shape element (docs/creatures.md lists them); throws for any other element.
Contour ReadShape(pugi::xml_node element);

/// The attribute `name`, which must be there.
double ReadNumber(pugi::xml_node element, const char* name);
double ReadNumber(pugi::xml_node element, const char* name, double fallback);

/// "x,y".
Point ToPoint(std::string_view text);

struct Oval {
    Point centre;
    Point radii;
};

/// From `cx`, `cy` and either `r` or both `rx` and `ry`.
Oval ReadOval(pugi::xml_node element);
Contour OvalContour(const Oval& oval);

}  // namespace quorix::content
