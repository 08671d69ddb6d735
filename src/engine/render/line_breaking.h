#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quorix {

/// The characters [begin, end) of a text, without the line feed or the spaces at which it was broken.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at line feeds and wherever a line would be wider than `maxWidth`: between Chinese characters and
/// after spaces, never before closing or after opening punctuation, and inside a word or a number only
/// when it fills a line by itself. There is always at least one line.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

}  // namespace quorix
