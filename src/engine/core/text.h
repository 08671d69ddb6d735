#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace quorix {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The whole text as a number, blanks around it and a sign allowed. The locale plays no role.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

/// A type's name as it is written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace quorix
