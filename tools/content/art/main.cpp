/*
 * Draws the art as sprite files in the assets folder or as one contact sheet. DrawArt loads the
 * library, takes its drawings from the symbols or from an icon list, and picks the writer by the
 * output's extension. The library is complete before the parallel rendering starts and is just
 * read from then on.
 */
#include "art/spell_icons.h"
#include "art/sprite_renderer.h"
#include "common/contact_sheet.h"
#include "common/parallel.h"
#include "common/tool_main.h"

namespace quorix::content {
namespace {

constexpr const char* kUsage =
    "usage: draw_art sprites ART_DIR OUTPUT\n"
    "       draw_art spells ART_DIR OUTPUT ICON_LIST\n"
    "OUTPUT is the assets folder, or a .png file for a contact sheet in their place";

void WriteSprites(const ArtLibrary& library, const std::vector<Drawing>& drawings, const Path& assets) {
    ParallelFor(drawings.size(), [&](std::size_t i) {
        RenderedSprite sprite = RenderSprite(library, drawings[i]);
        // The name is a resource path, so it also decides the folder below the assets.
        WriteSprite(assets / drawings[i].name, std::move(sprite.picture), sprite.info);
    });
}

void WriteContactSheet(const ArtLibrary& library, const std::vector<Drawing>& drawings, const Path& file) {
    std::vector<Picture> pictures(drawings.size());
    // Each task fills its own element of a vector sized beforehand, so no lock is needed and the
    // sheet keeps the order of the drawings.
    ParallelFor(drawings.size(),
                [&](std::size_t i) { pictures[i] = RenderSprite(library, drawings[i]).picture; });
    WritePng(file, ContactSheet(pictures));
}

void DrawArt(const std::vector<std::string>& arguments) {
    // The count includes the command itself, so sprites takes two further arguments and spells
    // three.
    const bool sprites = arguments.size() == 3 && arguments[0] == "sprites";
    const bool spells = arguments.size() == 4 && arguments[0] == "spells";
    if (!sprites && !spells) throw std::invalid_argument(kUsage);

    ArtLibrary library;
    library.AddFolder(arguments[1]);
    const std::vector<Drawing> drawings =
        sprites ? library.Sprites() : ReadSpellIcons(library, arguments[3], ReadFile(arguments[3]));

    const Path output = arguments[2];
    if (output.extension() == ".png") {
        WriteContactSheet(library, drawings, output);
    } else {
        WriteSprites(library, drawings, output);
    }
}

}  // namespace
}  // namespace quorix::content

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program's name, which makes the command argument 0.
    return quorix::content::RunTool([&] { quorix::content::DrawArt({argv + 1, argv + argc}); });
}
