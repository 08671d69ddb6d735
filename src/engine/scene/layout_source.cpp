/*
 * Keeps parsed layout XML in a map by path and turns byte offsets into line numbers for error
 * messages. `Load` reads a file on first use and serves it from the map afterwards, while `Define`
 * puts text there directly. The pointers `Load` returns refer into the map, so redefining that
 * path or calling `Forget` leaves them dangling.
 */
#include "engine/scene/layout_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/resources.h"

namespace quorix {
namespace {
std::map<std::string, LayoutSource, std::less<>> sources;
}

const LayoutSource* LayoutSource::Load(std::string_view path) {
    if (!sources.contains(path)) {
        const auto xml = Resources::ReadText(fmt::format("{}.xml", path));
        if (!xml) return nullptr;
        Define(path, *xml);
    }
    return &sources.find(path)->second;
}

void LayoutSource::Define(std::string_view path, const std::string& xml) {
    // Erased first because `try_emplace` would keep an existing entry. If the new text is
    // malformed, the path ends up with no entry.
    sources.erase(std::string(path));
    sources.try_emplace(std::string(path), path, xml);
}

void LayoutSource::Forget() {
    sources.clear();
}

LayoutSource::LayoutSource(std::string_view path, const std::string& xml)
    : file_(fmt::format("{}.xml", path)) {
    // Collected before parsing, since a parse error already needs `Where`.
    for (size_t end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1)) {
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const pugi::xml_parse_result result = document_.load_buffer(xml.data(), xml.size());
    if (!result) throw LayoutError(fmt::format("{}: {}", Where(result.offset), result.description()));
}

void LayoutSource::Fail(pugi::xml_node element, std::string_view problem) const {
    throw LayoutError(fmt::format("{}: {}", Where(element), problem));
}

std::string LayoutSource::Where(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", file_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
}

std::optional<std::string> TakeAttribute(std::vector<LayoutAttribute>& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

}  // namespace quorix
