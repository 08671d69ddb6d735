#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/picture.h"
#include "common/table.h"

namespace quorix::content {

/// One material in light, in itself and in shade. A flat colour has all three alike.
struct Ramp {
    Pixel light;
    Pixel base;
    Pixel shade;

    bool IsFlat() const { return light == base && shade == base; }
};

using Ramps = std::map<std::string, Ramp, std::less<>>;

Ramps ReadRamps(const Table& table);

/// What the colour names in a part stand for while one creature is drawn. Unknown names throw.
class Palette {
public:
    /// A name such as "main" finds the ramp "<element>-main" first. `ramps` must outlive the palette.
    Palette(const Ramps& ramps, std::string element);

    /// From now on `name` stands for `ramp`, which is a ramp's name or a single colour.
    void Recolour(std::string_view name, std::string_view ramp);

    /// A ramp by its name, or any single colour as a flat ramp.
    Ramp FindRamp(std::string_view name) const;

    /// "#RRGGBB", "ramp" or "ramp.light", ".base", ".shade"; each may end in an opacity such as "/0.5".
    Pixel FindColour(std::string_view name) const;

private:
    const Ramp& NamedRamp(std::string_view name) const;

    const Ramps* ramps_;
    std::string element_;
    Ramps recoloured_;
};

}  // namespace quorix::content
