#include "art/spell_icons.h"

#include <fmt/core.h>

#include <sstream>

#include "art/words.h"

namespace quorix::content {
namespace {

enum Word { kName, kGlyph, kPlate, kLeftBadge, kRightBadge, kWordCount };

Drawing ReadIcon(const ArtLibrary& library, std::vector<std::string> words) {
    if (words.size() <= kPlate || words.size() > kWordCount) {
        throw std::runtime_error("expected a name, a glyph, a plate and up to two badges");
    }
    words.resize(kWordCount, "-");
    // Looked up now so that the message points at the list and not at the drawing that uses the word.
    library.Find("glyph_" + words[kGlyph]);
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
        const std::vector<std::string> words = SplitWords(line);
        try {
            if (!words.empty()) icons.push_back(ReadIcon(library, words));
        } catch (const std::exception& error) {
            throw ArtError(fmt::format("{}:{}: {} (in \"{}\")", list_name, number, error.what(), line));
        }
    }
    return icons;
}

}  // namespace quorix::content
