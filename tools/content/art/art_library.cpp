/*
 * Loads SVG sources into one library of named definitions, palette tones and sprites. AddSource
 * parses a text and passes each child of its root to AddDefinition, which registers it by id,
 * feeds tones to the palette and sends symbols with a slash in their id to AddSprites. What goes
 * wrong along the way surfaces as an ArtError with file and line, worked out from the stored text.
 */
#include "art/art_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/words.h"

namespace quorix::content {

// A name is the run of lowercase letters after the mark, so in "$glyph_a" it is "glyph". Values
// are inserted as they are and not searched for further placeholders.
std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        const std::size_t end =
            std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", mark + 1), text.size());
        const std::string name(text.substr(mark + 1, end - mark - 1));
        const auto found = variables.find(name);
        if (found == variables.end()) throw std::runtime_error(fmt::format("${} has no value", name));
        result.append(text.substr(0, mark)).append(found->second);
        text.remove_prefix(end);
    }
    return result.append(text);
}

void ArtLibrary::AddFolder(const Path& folder) {
    for (const Path& file : ListFiles(folder, ".svg")) AddSource(file.string(), ReadFile(file));
}

void ArtLibrary::AddSource(std::string file_name, std::string text) {
    // The registered nodes point into this document, so it must stay where it is. A deque does not
    // move its elements when it grows at the end.
    Source& source = sources_.emplace_back();
    source.file_name = std::move(file_name);
    // Kept after parsing because Locate counts its line breaks.
    source.text = std::move(text);
    const pugi::xml_parse_result parsed = source.document.load_string(source.text.c_str());
    // A parse error has no node for At to point to, so its place comes from the offset.
    if (!parsed) throw ArtError(fmt::format("{}: {}", source.Locate(parsed.offset), parsed.description()));

    for (const pugi::xml_node node : source.document.document_element()) {
        At(node, [&] { AddDefinition(node); });
    }
}

pugi::xml_node ArtLibrary::Find(const std::string& id) const {
    const auto found = definitions_.find(id);
    if (found == definitions_.end()) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    return found->second;
}

void ArtLibrary::AddDefinition(pugi::xml_node node) {
    const std::string id = node.attribute("id").value();
    if (id.empty()) throw std::runtime_error(fmt::format("this <{}> needs an id", node.name()));
    const std::string_view element = node.name();
    if (element == "symbol" && id.find('/') != std::string::npos) {
        AddSprites(node);
        return;
    }
    Register(id, node);
    if (element == "tone") {
        for (const pugi::xml_attribute slot : node.attributes()) {
            // Every attribute but the id is a slot: light on the tone gold becomes gold.light.
            if (slot != node.attribute("id")) palette_.Add(id, slot.name(), slot.value());
        }
    }
}

void ArtLibrary::Register(const std::string& id, pugi::xml_node node) {
    // The map keeps its first entry for an id, so a duplicate shows up as a failed insertion, even
    // across files.
    if (!definitions_.emplace(id, node).second)
        throw std::runtime_error(fmt::format("the id \"{}\" is taken", id));
}

void ArtLibrary::AddSprites(pugi::xml_node symbol) {
    const auto add = [&](const Variables& variables) {
        sprites_.push_back({Substitute(symbol.attribute("id").value(), variables), symbol, variables});
        Register(sprites_.back().name, symbol);
    };
    // For example, "size,tone: big,gold small,red" gives two sprites, the first with size = big
    // and tone = gold. An id of "Icons/$size" then names them Icons/big and Icons/small.
    const std::vector<std::string_view> each = SplitWords(symbol.attribute("each").value(), ": ");
    if (each.empty()) {
        // Without a list there is one sprite and no values, so a placeholder in its id throws.
        add({});
        return;
    }
    const std::vector<std::string_view> names = SplitWords(each.front(), ",");
    for (std::size_t choice = 1; choice < each.size(); ++choice) {
        const std::vector<std::string_view> values = SplitWords(each[choice], ",");
        if (values.size() != names.size()) {
            throw std::runtime_error(fmt::format("\"{}\" does not match \"{}\"", each[choice], each.front()));
        }
        Variables variables;
        for (std::size_t i = 0; i < names.size(); ++i) variables[std::string(names[i])] = values[i];
        add(variables);
    }
}

// The node must belong to one of the sources, as the search result is used without a check.
std::string ArtLibrary::Locate(pugi::xml_node node) const {
    const auto source =
        std::ranges::find_if(sources_, [&](const Source& s) { return s.document == node.root(); });
    return source->Locate(node.offset_debug());
}

std::string ArtLibrary::Source::Locate(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", file_name, 1 + std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace quorix::content
