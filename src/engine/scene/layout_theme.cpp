/*
 * Expands an element's `style` into the attributes of the theme entry it names, then replaces each
 * `$name` in the values with a theme colour. Styles go first, so that colours written inside a
 * style are resolved as well. A style or colour that the theme lacks throws `FieldError`.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/fields.h"
#include "engine/scene/layout_source.h"

namespace quorix {
namespace {

constexpr int kDeepestStyle = 16;

pugi::xml_node ThemeEntry(const char* kind, const std::string& name) {
    const LayoutSource* theme = LayoutSource::Load("theme");
    const auto entry =
        theme ? theme->Root().find_child_by_attribute(kind, "name", name.c_str()) : pugi::xml_node{};
    if (!entry) throw FieldError(fmt::format("the theme has no {} \"{}\"", kind, name));
    return entry;
}

void ApplyStyles(std::vector<LayoutAttribute>& attributes) {
    for (int depth = 0; const auto style = TakeAttribute(attributes, "style"); ++depth) {
        if (depth == kDeepestStyle)
            throw FieldError(fmt::format("the style \"{}\" builds on itself", *style));
        for (const pugi::xml_attribute& attribute : ThemeEntry("Style", *style).attributes()) {
            const std::string name = attribute.name();
            // What the element already has wins over the style. The entry's own `style` is added
            // too, as the element's was just taken, and the loop then follows it, for at most 16
            // styles.
            if (name == "name" || std::ranges::count(attributes, name, &LayoutAttribute::name) > 0) continue;
            attributes.push_back({name, attribute.value()});
        }
    }
}

void ApplyColours(std::string& value) {
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    for (size_t at = value.find('$'); at != value.npos; at = value.find('$', at + 1)) {
        if (!std::isalpha(static_cast<unsigned char>(value[at + 1]))) continue;
        // At the end of the string `value[end]` reads the null terminator, which stops the scan.
        size_t end = at + 1;
        while (isNameCharacter(value[end])) ++end;
        // With `accent` defined as #fff, "1,$accent" has seven characters replaced from index 2
        // and becomes "1,#fff".
        value.replace(at, end - at,
                      ThemeEntry("Color", value.substr(at + 1, end - at - 1)).attribute("value").value());
    }
}

}  // namespace

void ApplyTheme(std::vector<LayoutAttribute>& attributes) {
    ApplyStyles(attributes);
    for (LayoutAttribute& attribute : attributes) ApplyColours(attribute.value);
}

}  // namespace quorix
