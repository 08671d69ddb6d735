/*
 * Checks how text is broken into lines and laid out in a box. The line-breaking cases pass made-up
 * character widths to BreakLines, so no font takes part, while the layout cases call LayOutText
 * and inspect the bounds, glyphs and final style it returns. Bounds are measured from the top left
 * corner of the box with y pointing up, so text inside the box has negative y values.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include "engine/render/line_breaking.h"

namespace quorix {
namespace {

using Lines = std::vector<std::u32string>;

/// Every character is one unit wide.
Lines Break(std::u32string_view text, float width) {
    const std::vector<float> advances(text.size(), 1);
    Lines lines;
    for (const TextLine& line : BreakLines(text, advances, width)) {
        // BreakLines returns index ranges into the text. Newlines and the spaces at a break belong
        // to no range, so they vanish from the lines built here.
        lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

std::u32string Shown(const TextLayout& layout) {
    std::u32string text;
    for (const PlacedGlyph& glyph : layout.glyphs) text += glyph.character;
    return text;
}

// A closing mark may not begin a line: at width 3, "一二三，四" gives up 三 early so that the comma has
// company. An opening bracket may not end one, and "120%" moves down whole. A word longer than the
// line is cut, a newline right after a full line adds no empty line, and at width 0 each line
// still takes one character.
TEST(LineBreaking, FollowsTheRulesOfChineseAndKeepsWordsWhole) {
    const struct {
        std::u32string_view text;
        float width;
        Lines lines;
    } cases[] = {
        {U"一二三四五", 3, {U"一二三", U"四五"}},
        {U"一二三，四", 3, {U"一二", U"三，四"}},
        {U"一二三」！", 4, {U"一二", U"三」！"}},
        {U"一二「三」", 3, {U"一二", U"「三」"}},
        {U"造成120%伤害", 5, {U"造成", U"120%伤", U"害"}},
        {U"one two  three", 7, {U"one two", U"three"}},
        {U"abcdefg", 3, {U"abc", U"def", U"g"}},
        {U"一\n\n二\n", 3, {U"一", U"", U"二", U""}},
        {U"一二三\n四", 3, {U"一二三", U"四"}},
        {U"一，", 0, {U"一", U"，"}},
        {U"", 3, {U""}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Break(text, width), lines);
}

TEST(TextLayout, AlignsInItsBox) {
    TextStyle style{.size = 20, .lineHeight = 1.5f};
    // The default alignment is centred both ways. Two glyphs of 20 make 40, leaving 30 on either
    // side of 100; one line is 20 * 1.5 = 30 high, leaving 10 above and below, so the bottom edge
    // is at -40.
    EXPECT_EQ(LayOutText("一二", style, {100, 50})->bounds, (Rect{30, -40, 40, 30}));

    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Top;
    const auto layout = LayOutText("一二\n三", style, {100, 200});
    EXPECT_EQ(layout->bounds, (Rect{60, -60, 40, 60}));
    // The newline yields no glyph, so index 2 is 三, alone on its line and flush right at 100 - 20.
    EXPECT_FLOAT_EQ(layout->glyphs[2].position.x, 80);
    EXPECT_FLOAT_EQ(layout->glyphs[0].position.y - layout->glyphs[2].position.y, 30);
}

TEST(TextLayout, FitsTheBoxThatWasMeasuredForIt) {
    const TextStyle style{.face = FontFace::Heading, .size = 37, .overflow = TextOverflow::Shrink};
    const char* text = "Lv.12 ▲ 碧落花蛟";
    // The measured size is fed straight back as the box. Any rounding loss between the two calls
    // would wrap or shrink the text.
    const auto layout = LayOutText(text, style, MeasureText(text, style));
    EXPECT_EQ(layout->lineCount, 1);
    EXPECT_EQ(layout->style.size, 37);
}

TEST(TextLayout, ShrinksAndThenEndsInAnEllipsis) {
    const TextStyle style{.size = 40, .minSize = 20, .wrap = false, .overflow = TextOverflow::Shrink};
    const auto shrunk = LayOutText("一二三四", style, {100, 50});
    // Four glyphs share a width of 100, so the size falls from 40 to 25.
    EXPECT_EQ(shrunk->style.size, 25);
    EXPECT_FALSE(shrunk->truncated);

    const auto cut = LayOutText("一二三四五六七", style, {100, 50});
    // Seven glyphs would need a size of about 14, below minSize. The size stops at 20, where five
    // places fit: four characters and the ellipsis.
    EXPECT_EQ(cut->style.size, 20);
    EXPECT_EQ(Shown(*cut), U"一二三四…");
}

TEST(TextLayout, DropsTheLinesThatDoNotFit) {
    const TextStyle style{.size = 20, .overflow = TextOverflow::Ellipsis};
    // Three glyphs fit across and two lines fit down, so the ellipsis takes the sixth place.
    EXPECT_EQ(Shown(*LayOutText("一二三四五六七八", style, {60, 52})), U"一二三四五…");
    EXPECT_EQ(Shown(*LayOutText("一二", style, {0, 0})), U"…");
    EXPECT_EQ(Shown(*LayOutText("", style, {-5, -5})), U"");
}

TEST(TextLayout, TagsNestAndAnythingElseStaysText) {
    const auto layout =
        LayOutText("<color=#FF000080>a<color=blue><i>b</i></color>c</color>d<x><color=?>", {}, {999, 99});
    ASSERT_EQ(Shown(*layout), U"abcd<x><color=?>");
    // The alpha digits 80 are hexadecimal for 128. Closing the inner tag must bring this colour
    // back for "c".
    const Color faintRed = Color::Red().WithAlpha(128 / 255.0f);
    EXPECT_EQ(layout->glyphs[0].color, faintRed);
    EXPECT_EQ(layout->glyphs[1].color, Color::Hex(0x0000FF));
    EXPECT_TRUE(layout->glyphs[1].italic);
    EXPECT_EQ(layout->glyphs[2].color, faintRed);
    EXPECT_FALSE(layout->glyphs[2].italic);
    EXPECT_EQ(layout->glyphs[3].color, std::nullopt);
}

TEST(TextLayout, PlainTextShowsTagsAndSurvivesBrokenBytes) {
    // Neither broken byte can be decoded, and each becomes a replacement character of its own.
    EXPECT_EQ(Shown(*LayOutText("<i>a\xFF\xE4", {.richText = false}, {999, 99})), U"<i>a\uFFFD\uFFFD");
}

TEST(TextLayout, PlacesTheCaretByByteOffset) {
    const auto layout = LayOutText("一二", {.size = 20, .horizontal = HorizontalAlign::Left}, {100, 30});
    // Offsets count UTF-8 bytes, three for each of these characters, and offset 6 is the end of
    // the text.
    EXPECT_FLOAT_EQ(layout->CaretX(0), 0);
    EXPECT_FLOAT_EQ(layout->CaretX(3), 20);
    EXPECT_FLOAT_EQ(layout->CaretX(6), 40);
}

}  // namespace
}  // namespace quorix
