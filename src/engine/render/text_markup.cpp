/*
 * Turns UTF-8 text into unplaced glyphs in one pass. At each position a tag is tried first: one
 * that is understood changes the open colours or italics and leaves no glyph, and anything else is
 * decoded as ordinary text. Each glyph takes the colour and slant that are open at that moment,
 * and keeps its offset in the original text, tags included.
 */
#include "engine/render/text_markup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace quorix {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
// Counts both brackets and bounds the search for the closing one. The longest form that is
// understood, a quoted colour of eight digits, takes 19 bytes.
constexpr std::size_t kLongestTag = 24;

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"red", 0xFF0000},    {"green", 0x008000}, {"lime", 0x00FF00},   {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},  {"orange", 0xFFA500}, {"magenta", 0xFF00FF},
    {"white", 0xFFFFFF},  {"black", 0x000000}, {"grey", 0x808080},   {"gray", 0x808080},
    {"purple", 0x800080}, {"brown", 0xA52A2A},
};

std::optional<Color> ParseTagColor(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // Six digits are opaque. Of FF000080 the upper three bytes give the colour FF0000 and the last
    // one the alpha 128 / 255, about 0.5.
    if (digits.size() == 6) digits += "FF";
    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so stopping short of the end
    // means a bad colour.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Applies the tag that `text` starts with and gives its length, or 0 when it starts with none.
    std::size_t Read(std::string_view text) {
        if (!text.starts_with('<')) return 0;
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        return close != text.npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
    }

    std::optional<Color> CurrentColor() const {
        return colors_.empty() ? std::nullopt : std::optional(colors_.back());
    }
    bool IsItalic() const { return italics_ > 0; }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        if (tag.starts_with(kColorTag)) {
            const auto color = ParseTagColor(tag.substr(kColorTag.size()));
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (tag == "/color") {
            // A closing tag without an opening one changes nothing but is still left out of the
            // text.
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        if (tag == "i" || tag == "/i") {
            // Counted, so that nested italics last until the outermost tag closes. A stray closing
            // tag cannot push the count below zero and swallow a later opening one.
            italics_ = std::max(0, italics_ + (tag == "i" ? 1 : -1));
            return true;
        }
        // Both faces are bold as they are.
        return tag == "b" || tag == "/b";
    }

    std::vector<Color> colors_;
    int italics_ = 0;
};

/// The first character of `text` and its length in bytes.
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
    FcChar32 character = 0;
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
    const int length = FcUtf8ToUcs4(bytes, &character, static_cast<int>(text.size()));
    // Malformed input gives one replacement character and skips a single byte, so the caller's
    // loop moves on and picks up the next valid character.
    if (length <= 0) return {kReplacementCharacter, 1};
    return {character, length};
}

}  // namespace

std::vector<PlacedGlyph> ReadCharacters(std::string_view text, bool readTags) {
    std::vector<PlacedGlyph> glyphs;
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const std::size_t tagLength = readTags ? tags.Read(text.substr(offset)) : 0) {
            offset += tagLength;
            continue;
        }
        auto [character, length] = Decode(text.substr(offset));
        if (character == U'\t') character = U' ';
        // Drops the control characters below the space, except the line feed. A tab has become a
        // space by now.
        if (character >= U' ' || character == U'\n') {
            glyphs.push_back({.character = character,
                              .offset = static_cast<std::uint32_t>(offset),
                              .color = tags.CurrentColor(),
                              .italic = tags.IsItalic()});
        }
        offset += length;
    }
    return glyphs;
}

}  // namespace quorix
