#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorix::content {

struct Colour {
    /// "#RRGGBB".
    std::string hex;
    double opacity = 1;
};

/// Named tones, each a set of related colours: `gold.light`, `gold.shade`, and plain `gold` for `gold.base`.
class Palette {
public:
    void Add(std::string_view tone, std::string_view slot, std::string_view hex);

    /// Reads `gold`, `gold.light` or `#FFCB3A`, with an optional opacity as in `gold@.5`; throws on anything
    /// else.
    Colour Find(std::string_view text) const;

private:
    std::map<std::string, std::string> colours_;
};

/// The SVG gradient element for a paint such as `cel(gold)` or `down(white@.5, gold 40%, gold.shade)`.
std::string GradientElement(std::string_view paint, std::string_view id, const Palette& palette);

}  // namespace quorix::content
