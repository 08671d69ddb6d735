/*
 * Renders one drawing to a picture along with its scale, border and sheet cells. The symbol is
 * expanded to plain SVG and rasterised, and its attributes supply the rest.
 */
#include "art/sprite_renderer.h"

#include "art/svg_expander.h"
#include "common/svg.h"
#include "common/words.h"

namespace quorix::content {
namespace {

std::optional<std::array<double, 4>> ReadBorder(pugi::xml_node symbol) {
    const std::vector<std::string_view> sides = SplitWords(symbol.attribute("border").value());
    // No border attribute means no border, while any count of numbers other than four is an error.
    if (sides.empty()) return std::nullopt;
    if (sides.size() != 4) throw std::runtime_error("a border needs four numbers: left, top, right, bottom");
    return std::array{ToNumber(sides[0]), ToNumber(sides[1]), ToNumber(sides[2]), ToNumber(sides[3])};
}

/// A sheet is one row of equally wide cells.
std::vector<SheetSprite> ReadCells(pugi::xml_node symbol, const Picture& picture) {
    const std::vector<std::string_view> names = SplitWords(symbol.attribute("cells").value());
    std::vector<SheetSprite> cells;
    for (const std::string_view name : names) {
        // Whole pixels: 100 pixels for three names give cells 33 wide at 0, 33 and 66, with the
        // last column unused.
        const int width = picture.Width() / static_cast<int>(names.size());
        cells.push_back(
            {std::string(name), {width * static_cast<int>(cells.size()), 0, width, picture.Height()}});
    }
    return cells;
}

}  // namespace

RenderedSprite RenderSprite(const ArtLibrary& library, const Drawing& drawing) {
    // Runs inside At so that a fault in any step is reported at the symbol's file and line.
    return library.At(drawing.symbol, [&] {
        RenderedSprite sprite;
        sprite.info.scale = drawing.symbol.attribute("scale").as_double(kSpriteScale);
        sprite.picture = RenderSvg(ExpandToPlainSvg(library, drawing), sprite.info.scale);
        sprite.info.border = ReadBorder(drawing.symbol);
        // Must follow the rendering, since the cells are measured on the scaled picture.
        sprite.info.sprites = ReadCells(drawing.symbol, sprite.picture);
        return sprite;
    });
}

}  // namespace quorix::content
