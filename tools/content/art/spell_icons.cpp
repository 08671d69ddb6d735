/*
 * Reads a list of skill icons into drawings of the one symbol spell_icon. ReadSpellIcons splits
 * off each line's origin and ReadIcon checks the words against the library, so the art must be
 * loaded first. The first faulty line ends the reading with an ArtError.
 */
#include "art/spell_icons.h"

#include <fmt/core.h>

#include <sstream>

#include "common/words.h"

namespace quorix::content {
namespace {

constexpr std::string_view kOriginMark = " from ";

// Positions of the words in a line; the last entry is their greatest number.
enum Word { kName, kGlyph, kPlate, kLeftBadge, kRightBadge, kWordCount };

Drawing ReadIcon(const ArtLibrary& library, std::vector<std::string> words) {
    // Accepts three to five words, as kPlate is 2 and kWordCount is 5.
    if (words.size() <= kPlate || words.size() > kWordCount) {
        throw std::runtime_error("expected a name, a glyph, a plate and up to two badges");
    }
    // Badges left out become "-", so the library needs a definition with the id "badge_-" too.
    words.resize(kWordCount, "-");
    // Looked up now so that the message points at the list and not at the drawing that uses the word.
    library.Find("glyph_" + words[kGlyph]);
    // The plate must be a tone with a line slot.
    library.Colours().Find(words[kPlate] + ".line");
    library.Find("badge_" + words[kLeftBadge]);
    library.Find("badge_" + words[kRightBadge]);
    return {"Spells/" + words[kName],
            library.Find("spell_icon"),
            {{"glyph", words[kGlyph]},
             {"plate", words[kPlate]},
             {"left", words[kLeftBadge]},
             {"right", words[kRightBadge]}}};
}

}  // namespace

std::vector<Drawing> ReadSpellIcons(const ArtLibrary& library, std::string_view list_name,
                                    const std::string& list) {
    std::vector<Drawing> icons;
    std::istringstream lines(list);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::size_t mark = line.find(kOriginMark);
        // Without a mark, its position is npos and the whole line counts as the icon.
        const std::string_view icon = std::string_view(line).substr(0, mark);
        const std::vector<std::string_view> words = SplitWords(icon);
        try {
            // Blank lines give no icon but still count towards the line number.
            if (!words.empty()) icons.push_back(ReadIcon(library, {words.begin(), words.end()}));
        } catch (const std::exception& error) {
            const std::string place = mark == std::string::npos ? fmt::format("{}:{}", list_name, number)
                                                                : line.substr(mark + kOriginMark.size());
            throw ArtError(fmt::format("{}: {} (in \"{}\")", place, error.what(), icon));
        }
    }
    return icons;
}

}  // namespace quorix::content
