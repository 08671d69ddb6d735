/*
 * Splits a text into lines in one pass from start to end. Each round finds the end of one line,
 * trims the spaces at a wrap, sums the width and sets where the next line begins. Each character
 * needs its advance at the same index.
 */
#include "engine/render/line_breaking.h"

#include <numeric>

namespace quorix {

namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉】〕」』”’…—～·％‰℃．｝］,.;:?!)]}%~";
constexpr std::u32string_view kNeverLast = U"（《〈【〔「『“‘｛［￥([{$";
constexpr char32_t kFirstIdeographicBlock = 0x2E80;

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

// Chinese text breaks on either side of a character, Latin text after a space. No break comes
// before a space, so a run of spaces stays with the word before it.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || IsIn(kNeverFirst, after) || IsIn(kNeverLast, before)) return false;
    return before == U' ' || before >= kFirstIdeographicBlock || after >= kFirstIdeographicBlock;
}

/// Where the line that starts at `begin` has to end.
std::size_t FindLineEnd(std::u32string_view text, std::span<const float> advances, std::size_t begin,
                        float maxWidth) {
    std::size_t lastChance = begin;
    float width = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (i > begin && CanBreakBetween(text[i - 1], text[i])) lastChance = i;
        width += advances[i];
        // Spaces may hang over the edge, as they are trimmed at a wrap. The first character is
        // accepted whatever its width, so every line moves on by at least one.
        if (width > maxWidth && i > begin && text[i] != U' ') return lastChance > begin ? lastChance : i;
    }
    return text.size();
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    // Includes the end of the text, so that an empty text or one ending in a line feed still gets
    // its empty last line.
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = FindLineEnd(text, advances, begin, maxWidth);
        const bool wrapped = end < text.size() && text[end] != U'\n';
        // A wrap keeps the character at `end` for the next line; a line feed is skipped.
        const std::size_t next = wrapped ? end : end + 1;
        while (wrapped && end > begin && text[end - 1] == U' ') --end;
        lines.push_back(
            {begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f)});
        begin = next;
    }
    return lines;
}

}  // namespace quorix
