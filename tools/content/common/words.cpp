/*
 * Cuts short texts into views and numbers without copying characters. SplitSetting and ToNumbers
 * both build on SplitWords, so empty pieces are dropped for them too. The views returned point
 * into the caller's text, which must outlive them.
 */
#include "common/words.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace quorix::content {

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        // When no separator is left, end is npos: substr above took the rest, and this search from
        // npos gives npos again, which ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::pair<std::string_view, std::string_view> SplitSetting(std::string_view text) {
    const auto sides = SplitWords(text, "=");
    // "a=" has one side and "a=b=c" has three, so both throw.
    if (sides.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is not name=value", text));
    return {sides[0], sides[1]};
}

double ToNumber(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it can't use: "12px" gives 12 with stop at the p, so
    // reaching the end is part of the test.
    if (error != std::errc() || stop != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return number;
}

std::vector<double> ToNumbers(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<double> numbers;
    for (const std::string_view word : SplitWords(text, ",")) numbers.push_back(ToNumber(word));
    if (numbers.size() < fewest || numbers.size() > most) {
        throw std::runtime_error(fmt::format("\"{}\" has too few or too many numbers", text));
    }
    return numbers;
}

}  // namespace quorix::content
