#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layout_builder.h"

namespace quorix {

/// The XML of one layout file, read once. It can tell the line of any of its elements.
class LayoutSource {
public:
    /// Null when there is no such file. Throws `LayoutError` for malformed XML.
    static const LayoutSource* Load(std::string_view path);
    static void Define(std::string_view path, const std::string& xml);
    /// Forgets every source; the next `Load` reads the file again.
    static void Forget();

    LayoutSource(std::string_view path, const std::string& xml);

    pugi::xml_node Root() const { return document_.document_element(); }
    /// "file:line".
    std::string Where(pugi::xml_node element) const { return Where(element.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

private:
    std::string Where(std::ptrdiff_t offset) const;

    std::string file_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

/// Works the theme's styles and colours into an element's attributes. Throws `FieldError`.
void ApplyTheme(std::vector<LayoutAttribute>& attributes);

/// Takes the attributes that belong to the object itself out of the list and applies them.
/// Throws `FieldError`.
void TakeObjectAttributes(std::vector<LayoutAttribute>& attributes, LayoutNode& node);

/// Removes the named attribute from the list and gives its value.
std::optional<std::string> TakeAttribute(std::vector<LayoutAttribute>& attributes, std::string_view name);

LayoutNode ParseLayout(const LayoutSource& source);

}  // namespace quorix
