#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// Takes apart the short texts of attributes and table cells. Malformed text throws with the value.
namespace quorix::content {

/// The non-empty stretches of `text` between any of `separators`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// The two sides of "name=value".
std::pair<std::string_view, std::string_view> SplitSetting(std::string_view text);

double ToNumber(std::string_view text);

/// From `fewest` to `most` numbers, separated by commas.
std::vector<double> ToNumbers(std::string_view text, std::size_t fewest, std::size_t most);

}  // namespace quorix::content
