/*
 * Loads SVG files and indexes the symbols directly under each root by id. A file's text and parsed
 * document stay together in a Source, since the indexed nodes belong to the document and Fail
 * counts lines in the text.
 */
#include "portraits/part_library.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorix::content {

void PartLibrary::Source::Fail(std::ptrdiff_t offset, std::string_view problem) const {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
    throw PartError(fmt::format("{}:{}: {}", file, line, problem));
}

void PartLibrary::AddFolder(const Path& folder) {
    for (const Path& path : ListFiles(folder, ".svg")) Add(ReadFile(path), path.string());
}

void PartLibrary::Add(std::string text, std::string file) {
    // Stored before parsing, because the other Fail searches the sources when a symbol repeats an
    // id.
    Source& source = sources_.emplace_back();
    source.file = std::move(file);
    source.text = std::move(text);
    if (const auto result = source.document.load_string(source.text.c_str()); !result) {
        source.Fail(result.offset, result.description());
    }
    for (const pugi::xml_node part : source.document.document_element().children("symbol")) {
        const std::string id = part.attribute("id").value();
        if (!parts_.emplace(id, part).second) Fail(part, fmt::format("a second part \"{}\"", id));
    }
}

pugi::xml_node PartLibrary::Get(std::string_view id) const {
    const auto found = parts_.find(id);
    if (found == parts_.end()) throw std::runtime_error(fmt::format("unknown part \"{}\"", id));
    return found->second;
}

void PartLibrary::Fail(pugi::xml_node element, std::string_view problem) const {
    // Nodes of one document share its root, which reveals the file. The element must come from
    // this library, as the result is used directly.
    const auto holds_element = [&](const Source& source) { return source.document.root() == element.root(); };
    std::ranges::find_if(sources_, holds_element)->Fail(element.offset_debug(), problem);
}

}  // namespace quorix::content
