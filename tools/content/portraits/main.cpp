/*
 * Turns the command line into one of three jobs on a Studio made from the content folder: sprites
 * of the portraits, pictures of the stages, or a contact sheet. Run picks the job; the functions
 * above it draw, and spread portraits over parallel calls. Errors, a wrong command line among
 * them, travel as exceptions to RunTool, which settles the exit code.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "common/contact_sheet.h"
#include "common/parallel.h"
#include "common/sprite_writer.h"
#include "common/tool_main.h"
#include "common/words.h"
#include "portraits/studio.h"

namespace quorix::content {
namespace {

constexpr char kUsage[] = R"(usage: portraits_tool CONTENT (--monsters | --stages) ASSETS
           writes the portraits and head markers, or the stages' pictures and battlefields
       portraits_tool CONTENT --sheet FILE.png CELL_SIZE [heads | stages | PLAN | RARITY | KEY]...
           writes a contact sheet: of all portraits, unless words choose something else)";

void WriteMonsters(const Studio& studio, const Path& assets) {
    ParallelFor(studio.Portraits().size(), [&](std::size_t i) {
        const Portrait& portrait = studio.Portraits()[i];
        WriteSprite(assets / "Monster" / portrait.GetLook().key, portrait.Figure(kSpriteScale));
        WriteSprite(assets / "Heads" / portrait.GetLook().key, portrait.HeadMarker(kSpriteScale));
    });
}

void WriteStages(const Studio& studio, const Path& assets) {
    studio.DrawStages(kSpriteScale, [&](const Stage& stage, Picture picture) {
        WriteSprite(assets / "Monster" / fmt::format("stage_{}", stage.id), std::move(picture));
    });
    studio.DrawBattlefields([&](const Stage& stage, Picture picture) {
        WriteSprite(assets / "Battlefields" / fmt::format("stage_{}", stage.id), std::move(picture),
                    {.scale = kBattlefieldScale});
    });
}

std::vector<Picture> SheetPictures(const Studio& studio, std::vector<std::string> words) {
    std::vector<Picture> pictures;
    // This word wins over the rest: any others given with it are ignored.
    if (std::erase(words, "stages") > 0) {
        // The lock guards the map if callbacks overlap, and the map sorts by id, so the sheet's
        // order does not depend on which picture is done first.
        std::mutex mutex;
        std::map<int, Picture> by_id;
        studio.DrawStages(1, [&](const Stage& stage, Picture picture) {
            const std::lock_guard lock(mutex);
            by_id[stage.id] = std::move(picture);
        });
        for (auto& [id, picture] : by_id) pictures.push_back(std::move(picture));
        return pictures;
    }

    // Taken out of the list so that it is not looked up as a choice. "heads" alone then leaves the
    // list empty, which means the heads of all four rarities.
    const bool heads = std::erase(words, "heads") > 0;
    if (words.empty()) words = {"N", "R", "SR", "SSR"};
    const std::vector<const Portrait*> chosen = studio.Choose(words);
    // Sized beforehand so that each parallel call assigns its own element; appending would be a
    // data race and would lose the chosen order.
    pictures.resize(chosen.size());
    ParallelFor(chosen.size(), [&](std::size_t i) {
        pictures[i] = heads ? chosen[i]->HeadMarker(kSpriteScale) : chosen[i]->Figure(kSpriteScale);
    });
    return pictures;
}

void Run(const std::vector<std::string>& arguments) {
    constexpr std::size_t kFirstWord = 4;
    constexpr int kSheetWidth = 1600;
    // "--sheet" with three arguments lacks its cell size, so it falls through to the usage text.
    if (arguments.size() == 3) {
        if (arguments[1] == "--monsters") return WriteMonsters(Studio(arguments[0]), arguments[2]);
        if (arguments[1] == "--stages") return WriteStages(Studio(arguments[0]), arguments[2]);
    }
    if (arguments.size() < kFirstWord || arguments[1] != "--sheet") throw std::runtime_error(kUsage);

    // At least 1, so that the division below is never by zero, and at most the sheet's width, so
    // that one column remains. A size of 300 gives 1600 / 300 = 5 columns.
    const int cell_size = std::clamp(static_cast<int>(ToNumber(arguments[3])), 1, kSheetWidth);
    const auto pictures =
        SheetPictures(Studio(arguments[0]), {arguments.begin() + kFirstWord, arguments.end()});
    WritePng(arguments[2],
             ContactSheet(pictures, {.columns = kSheetWidth / cell_size, .cell_size = cell_size}));
}

}  // namespace
}  // namespace quorix::content

int main(int argc, char** argv) {
    // The program's name is skipped, so the first argument is the content folder.
    return quorix::content::RunTool([&] { quorix::content::Run({argv + 1, argv + argc}); });
}
