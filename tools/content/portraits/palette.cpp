/*
 * Resolves colour names to pixels. ReadRamps loads the ramps that palettes share, and each Palette
 * lays its recoloured names and its element's own ramps over them. FindRamp and FindColour take a
 * name apart and end at NamedRamp unless it is a hex colour; Recolour stores what FindRamp gives
 * at that moment.
 */
#include "portraits/palette.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/words.h"

namespace quorix::content {
namespace {

constexpr std::uint8_t kOpaque = 255;

std::optional<Pixel> ParseHex(std::string_view text) {
    constexpr int kHex = 16;
    if (text.size() != std::string_view("#RRGGBB").size() || text.front() != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* const end = text.data() + text.size();
    // Fewer digits would also parse: "#12G456" stops at the G, and comparing with the end rejects
    // it.
    if (std::from_chars(text.data() + 1, end, rgb, kHex).ptr != end) return std::nullopt;
    // Each cast keeps the low byte: for #FF8040, a shift by 8 leaves FF80, which is cut to 80.
    return Pixel{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb), kOpaque};
}

}  // namespace

Ramps ReadRamps(const Table& table) {
    table.RequireUnique("name");
    Ramps ramps;
    for (const Row& row : table) {
        const auto tone = [&](std::string_view column) {
            // An empty light or shade takes the base, so a row with only a base makes a flat ramp.
            // An empty base fails in Text.
            const std::string& text = row.OptionalText(column).empty() ? row.Text("base") : row.Text(column);
            const std::optional<Pixel> colour = ParseHex(text);
            if (!colour) row.Fail("not a colour", text);
            return *colour;
        };
        ramps[row.Text("name")] = {tone("light"), tone("base"), tone("shade")};
    }
    return ramps;
}

Palette::Palette(const Ramps& ramps, std::string element) : ramps_(&ramps), element_(std::move(element)) {}

void Palette::Recolour(std::string_view name, std::string_view ramp) {
    // Stored by value, so recolouring the source name later does not change this one.
    recoloured_.insert_or_assign(std::string(name), FindRamp(ramp));
}

Ramp Palette::FindRamp(std::string_view name) const {
    // Any of these characters marks a single colour: "gold" gives the whole ramp, "gold.light" or
    // "gold/0.5" a flat one.
    if (name.find_first_of("#./") == std::string_view::npos) return NamedRamp(name);
    const Pixel colour = FindColour(name);
    return {colour, colour, colour};
}

Pixel Palette::FindColour(std::string_view name) const {
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        Pixel colour = FindColour(name.substr(0, slash));
        // "/0.5" gives 127.5, which rounds to 128.
        colour.a = static_cast<std::uint8_t>(std::lround(ToNumber(name.substr(slash + 1)) * kOpaque));
        return colour;
    }
    if (const std::optional<Pixel> colour = ParseHex(name)) return *colour;

    // Without a dot this is npos, and substr then takes the whole name.
    const std::size_t dot = name.find('.');
    const Ramp& ramp = NamedRamp(name.substr(0, dot));
    const std::string_view tone = dot == std::string_view::npos ? "base" : name.substr(dot + 1);
    if (tone == "light") return ramp.light;
    if (tone == "base") return ramp.base;
    if (tone == "shade") return ramp.shade;
    throw std::runtime_error(fmt::format("unknown tone \"{}\"", name));
}

const Ramp& Palette::NamedRamp(std::string_view name) const {
    // Recoloured names come first, so they hide both the element's ramp and the shared one.
    if (const auto found = recoloured_.find(name); found != recoloured_.end()) return found->second;
    for (const std::string& candidate : {fmt::format("{}-{}", element_, name), std::string(name)}) {
        if (const auto found = ramps_->find(candidate); found != ramps_->end()) return found->second;
    }
    throw std::runtime_error(fmt::format("unknown colour \"{}\"", name));
}

}  // namespace quorix::content
