/*
 * Splits text into words and parses numbers strictly.
 */
#include "art/words.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace quorix::content {

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    std::size_t begin = text.find_first_not_of(separators);
    while (begin != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, begin);
        // For the last word `end` is npos; substr cuts the oversized length to what is left, and
        // the next search from npos ends the loop.
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

double ParseDecimal(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" is caught by the second
    // test and empty text by the first.
    if (error != std::errc() || stop != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return value;
}

}  // namespace quorix::content
