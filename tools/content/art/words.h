#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorix::content {

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless the whole of `text` is a number.
double ParseDecimal(std::string_view text);

}  // namespace quorix::content
