/*
 * Finds the root width by text search, turns it into a pixel width, and has SDL_image rasterise
 * the document at that size before the rows are copied into a Picture.
 */
#include "common/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace quorix::content {
namespace {

double RootWidth(std::string_view svg) {
    constexpr std::string_view kAttribute = " width=\"";
    const std::size_t root = svg.find("<svg");
    const std::size_t attribute = svg.find(kAttribute, root);
    // A match beyond the end of the root tag belongs to some other element. The leading space in
    // the searched text keeps `stroke-width` from matching.
    if (attribute == std::string_view::npos || attribute > svg.find('>', root)) {
        throw std::runtime_error("an SVG document needs an <svg> element with a width");
    }
    constexpr std::size_t kLongestNumber = 16;
    // atof needs terminated text, hence the copy. It stops at the closing quote or a unit, so
    // "120px" gives 120.
    return std::atof(std::string(svg.substr(attribute + kAttribute.size(), kLongestNumber)).c_str());
}

}  // namespace

Picture RenderSvg(std::string_view svg, double scale) {
    const int width = static_cast<int>(std::lround(RootWidth(svg) * scale));
    // The stream reads `svg` in place.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), width, 0), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("cannot read SVG: {}", SDL_GetError()));

    // The reader rounds sizes up, which can add a column to the width asked for.
    Picture picture(std::min(width, surface->w), surface->h);
    const auto* rows = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than a row, and
        // the picture may be narrower than the surface.
        std::memcpy(&picture.At(0, y), rows + y * surface->pitch, picture.Width() * sizeof(Pixel));
    }
    return picture;
}

}  // namespace quorix::content
