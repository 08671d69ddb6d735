/*
 * Joins each roster row with its row in the looks table and builds from the two a palette, a body
 * and the fittings by slot. ReadLooks first checks the keys, then ReadLook resolves part and ramp
 * names as it reads them, so that an unknown one fails here with its row and not in the middle of
 * drawing. The colours column is read before the parts, whose ramps are looked up in the
 * recoloured palette.
 */
#include "portraits/look.h"

#include "common/words.h"

namespace quorix::content {
namespace {

Rarity ReadRarity(const Row& monster) {
    static const std::map<std::string, Rarity> kRarities = {
        {"N", Rarity::N}, {"R", Rarity::R}, {"SR", Rarity::SR}, {"SSR", Rarity::SSR}};
    const auto found = kRarities.find(monster.Text("rarity"));
    if (found == kRarities.end()) monster.Fail("unknown rarity", monster.Text("rarity"));
    return found->second;
}

/// "crest.crown,size=0.8,y=-4,gold=steel"
Fitting ReadFitting(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text, ",");
    if (words.empty()) throw std::runtime_error("a part is missing");
    Fitting fitting{.part = std::string(words.front())};
    std::map<std::string_view, double> placement = {{"x", 0}, {"y", 0}, {"size", 1}, {"turn", 0}};
    for (const std::string_view setting : std::span(words).subspan(1)) {
        const auto [name, value] = SplitSetting(setting);
        // The four placement names are reserved, and any other name is a colour to replace. In the
        // example above, y becomes -4 and size 0.8, x and turn stay 0, and gold=steel goes to the
        // colours.
        if (placement.contains(name)) {
            placement[name] = ToNumber(value);
        } else {
            fitting.colours.emplace(name, value);
        }
    }
    fitting.placement = Place({placement["x"], placement["y"]}, placement["size"], placement["turn"]);
    return fitting;
}

/// Calls `read` with each word of a cell, and blames the row and the word if it throws.
void ForEachWord(const Row& row, std::string_view column,
                 const std::function<void(const std::string&)>& read) {
    for (const std::string& word : row.Words(column)) {
        try {
            read(word);
        } catch (const std::runtime_error& error) {
            row.Fail(error.what(), word);
        }
    }
}

Look ReadLook(const Row& monster, const Row& row, const PartLibrary& parts, const Ramps& ramps) {
    const std::string& element = monster.Text("element");
    // Checked up front, because the palette would otherwise fall back to a ramp called plain
    // "main", or fail only when a part asks for it.
    if (!ramps.contains(element + "-main")) monster.Fail("no palette for the element", element);
    Look look{.key = monster.Text("key"),
              .rarity = ReadRarity(monster),
              .element = element,
              .body = monster.Text("plan") + "." + row.Text("body"),
              .palette = Palette(ramps, element),
              .row = &row};

    // The word itself is ignored, since the library knows the body by plan and body joined with a
    // dot. ForEachWord serves to put the blame for an unknown part on the row.
    ForEachWord(row, "body", [&](const std::string&) { parts.Get(look.body); });
    ForEachWord(row, "colours", [&](const std::string& word) {
        const auto [name, ramp] = SplitSetting(word);
        look.palette.Recolour(name, ramp);
    });
    ForEachWord(row, "parts", [&](const std::string& word) {
        const Fitting fitting = ReadFitting(word);
        parts.Get(fitting.part);
        // Looked up only so that an unknown ramp throws now; the painter applies the colours
        // later.
        for (const auto& [name, ramp] : fitting.colours) look.palette.FindRamp(ramp);
        // The slot is the text before the first dot, so crest.crown goes to crest. Without a dot,
        // find gives npos and the whole name is the slot.
        const std::string slot = fitting.part.substr(0, fitting.part.find('.'));
        if (!look.fittings.emplace(slot, fitting).second)
            throw std::runtime_error("a second part for its slot");
    });
    return look;
}

}  // namespace

std::vector<Look> ReadLooks(const Table& roster, const Table& looks, const PartLibrary& parts,
                            const Ramps& ramps) {
    looks.RequireUnique("key");
    // The loop below walks the roster alone, so a look whose key no monster has would go unnoticed
    // without this.
    for (const Row& row : looks) roster.Get("key", row.Text("key"), &row);

    std::vector<Look> read;
    for (const Row& monster : roster) {
        read.push_back(ReadLook(monster, looks.Get("key", monster.Text("key"), &monster), parts, ramps));
    }
    return read;
}

}  // namespace quorix::content
