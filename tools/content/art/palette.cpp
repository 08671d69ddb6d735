/*
 * Turns the short colour and paint notation of the art sources into SVG. Palette stores hex
 * colours under "tone.slot" and looks them up. GradientElement finds the kind of gradient, fills
 * the paint's argument into that kind's list of stops and has StopElements resolve each colour
 * through the palette, so tones must be added before paints that use them are expanded.
 */
#include "art/palette.h"

#include <fmt/core.h>

#include <stdexcept>

#include "common/words.h"

namespace quorix::content {
namespace {

struct GradientKind {
    std::string_view element;
    std::string_view geometry;
    /// The list of stops, made from the paint's arguments.
    std::string_view stops;
};

constexpr std::string_view kDown = R"(x1="0%" y1="0%" x2="0%" y2="100%")";
constexpr std::string_view kCentred = R"(cx="50%" cy="50%" r="50%")";

// Coordinates are percentages because the rasteriser misreads fractions.
const std::map<std::string_view, GradientKind> kGradientKinds = {
    {"down", {"linearGradient", kDown, "{0}"}},
    {"across", {"linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="0%")", "{0}"}},
    {"diagonal", {"linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="100%")", "{0}"}},
    {"radial", {"radialGradient", kCentred, "{0}"}},
    {"spot", {"radialGradient", R"(cx="50%" cy="45%" r="68%")", "{0}"}},
    {"ramp", {"linearGradient", kDown, "{0}.light, {0}, {0}.shade"}},
    {"glow", {"radialGradient", kCentred, "{0}, {0}@.85 20%, {0}@.45 50%, {0}@.12 78%, {0}@0"}},
    {"cel",
     {"radialGradient", R"(cx="39%" cy="31%" r="80%")", "{0}.light, {0} 46%, {0} 66.5%, {0}.shade 68.5%"}},
};

bool IsHexColour(std::string_view text) {
    // The size of the literal counts its closing null, hence the - 1 for seven characters.
    return text.size() == sizeof "#RRGGBB" - 1 && text.front() == '#' &&
           text.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string_view::npos;
}

/// Stops without an offset of their own are spread evenly.
std::string StopElements(std::string_view list, const Palette& palette) {
    const std::vector<std::string_view> stops = SplitWords(list, ",");
    // At least two stops also keep the division by size - 1 below from dividing by zero.
    if (stops.size() < 2) throw std::runtime_error(fmt::format("\"{}\" needs a second colour", list));
    std::string elements;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The percent sign is a separator too, so "gold 40%" becomes "gold" and "40".
        const std::vector<std::string_view> words = SplitWords(stops[i], " \n%");
        const Colour colour = palette.Find(words.empty() ? "" : words.front());
        // The even spread goes by position in the whole list: "white, gold 40%, red" gives 0, 40
        // and 100, and without the 40 the middle stop would be at 50.
        const double percent = words.size() > 1 ? ToNumber(words[1]) : 100.0 * i / (stops.size() - 1);
        elements += fmt::format(R"(<stop offset="{:.1f}%" stop-color="{}" stop-opacity="{}"/>)", percent,
                                colour.hex, colour.opacity);
    }
    return elements;
}

}  // namespace

void Palette::Add(std::string_view tone, std::string_view slot, std::string_view hex) {
    if (!IsHexColour(hex)) throw std::runtime_error(fmt::format("\"{}\" is not of the form #RRGGBB", hex));
    colours_[fmt::format("{}.{}", tone, slot)] = hex;
}

Colour Palette::Find(std::string_view text) const {
    // Without an @ the position is npos, so the name below is the whole text and the opacity is 1.
    const std::size_t at = text.find('@');
    const double opacity = at == std::string_view::npos ? 1 : ToNumber(text.substr(at + 1));
    const std::string name(text.substr(0, at));
    if (IsHexColour(name)) return {name, opacity};

    // A name without a dot means the base slot: "gold@.5" looks up gold.base and returns it with
    // opacity 0.5.
    const auto found = colours_.find(name.find('.') == std::string::npos ? name + ".base" : name);
    if (found == colours_.end()) throw std::runtime_error(fmt::format("unknown colour \"{}\"", name));
    return {found->second, opacity};
}

std::string GradientElement(std::string_view paint, std::string_view id, const Palette& palette) {
    const std::vector<std::string_view> call = SplitWords(paint, "()");
    // A paint must split into a kind and its arguments; a bare "gold" gives one part and is
    // refused.
    const auto found = call.size() == 2 ? kGradientKinds.find(call.front()) : kGradientKinds.end();
    if (found == kGradientKinds.end()) throw std::runtime_error(fmt::format("unknown paint \"{}\"", paint));

    const GradientKind& kind = found->second;
    // ramp(gold) becomes "gold.light, gold, gold.shade" with stops at 0, 50 and 100 %. Kinds that
    // append a slot or an opacity need a plain tone name as their argument.
    const std::string stops = StopElements(fmt::format(fmt::runtime(kind.stops), call.back()), palette);
    return fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", kind.element, id, kind.geometry, stops);
}

}  // namespace quorix::content
