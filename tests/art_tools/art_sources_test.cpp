/*
 * Feeds small SVG texts to the art library and checks the pixels, sprite data and error messages
 * that come out. Render() adds a body beside the fixture's palette and draws every sprite the
 * library then lists; the icon test uses the same library to resolve the words of a spell list.
 * Faulty input has to end in an ArtError that names the source, the line and the offending word.
 */
#include <gmock/gmock.h>

#include "art/spell_icons.h"
#include "art/sprite_renderer.h"

namespace quorix::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};
constexpr Pixel kInk = {0, 255, 0, 255};

class ArtSources : public testing::Test {
protected:
    // The palette comes first because bodies name its tones. Red alone has a line colour, which
    // spell icons look up as well: an unknown tone is reported there as "mauve.line".
    ArtSources() {
        library_.AddSource("palette.svg", R"(<svg><tone id="ink" base="#00FF00"/>
            <tone id="red" base="#FF0000" line="#FF0000"/><tone id="blue" base="#0000FF"/></svg>)");
    }

    /// Renders the sprites of `body`, which starts on line 1 of test.svg.
    std::vector<RenderedSprite> Render(const std::string& body) {
        library_.AddSource("test.svg", "<svg>" + body + "</svg>");
        std::vector<RenderedSprite> sprites;
        for (const Drawing& drawing : library_.Sprites()) sprites.push_back(RenderSprite(library_, drawing));
        return sprites;
    }

    ArtLibrary library_;
};

TEST_F(ArtSources, OnePartServesSeveralPalettesAndPlaces) {
    const auto sprites = Render(R"svg(
        <rect id="block" width="1" height="1" fill="$tone"/>
        <symbol id="UI/pair_$name" each="name,colour: hot,red cold,blue" viewBox="-8 0 16 4" border="1 0 2 0">
          <use href="#block" tone="$colour" mirror="true" x="4" transform="scale(4)"/>
        </symbol>)svg");

    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(library_.Sprites()[1].name, "UI/pair_cold");
    // The border stays in view box units, although the picture has two pixels to a unit.
    EXPECT_EQ(sprites[0].info.border, (std::array<double, 4>{1, 0, 2, 0}));
    const Picture& hot = sprites[0].picture;
    ASSERT_EQ(hot.Width(), 32);
    // Pixel 4 is unit 4 / 2 - 8 = -6 and pixel 28 is unit 6. The block fills 4 to 8 and its mirror
    // image -8 to -4, which leaves the middle clear. `x` is not multiplied by the scale, or the
    // block would start at 16, outside the view.
    EXPECT_EQ(hot.At(4, 4), kRed);
    EXPECT_EQ(hot.At(16, 4).a, 0);
    EXPECT_EQ(hot.At(28, 4), kRed);
    EXPECT_EQ(sprites[1].picture.At(28, 4), kBlue);
}

TEST_F(ArtSources, AnOutlineSurroundsTheWholeGroupAndCoversNoneOfIt) {
    const Picture picture = Render(R"svg(
        <symbol id="UI/bars" viewBox="0 0 40 20" scale="1">
          <g outline="8" stroke="red" stroke-width="2" fill="red">
            <rect repeat="2" step="translate(10 0)" x="10" y="6" width="10" height="8"/>
          </g>
        </symbol>)svg")[0]
                                .picture;

    EXPECT_EQ(picture.At(2, 10).a, 0);
    EXPECT_EQ(picture.At(7, 10), kInk);
    // The bars fill 10 to 20 and 20 to 30. Pixel 17 is as far from the second bar as the inked
    // pixel 7 is from the first, so outlining each bar by itself would put ink here.
    EXPECT_EQ(picture.At(17, 10), kRed);
    EXPECT_EQ(picture.At(32, 10), kInk);
}

TEST_F(ArtSources, ASheetIsCutIntoItsCellsInOrder) {
    const SpriteInfo info = Render(R"(<symbol id="Number/n" viewBox="0 0 30 8" cells="0 1 plus"/>)")[0].info;
    ASSERT_EQ(info.sprites.size(), 3u);
    EXPECT_EQ(info.sprites[2].name, "plus");
    // At two pixels to a unit the sheet is 60 by 16, so each of its three cells is 20 wide and the
    // third starts at 40.
    EXPECT_THAT(info.sprites[2].area, testing::FieldsAre(40, 0, 20, 16));
}

TEST_F(ArtSources, AFaultyIconNamesItsLineAndWord) {
    Render(R"(<g id="glyph_claw"/><g id="badge_-"/><g id="badge_up"/><symbol id="spell_icon"/>)");
    EXPECT_EQ(ReadSpellIcons(library_, "list", "7 claw red - up\n").at(0).name, "Spells/7");
    // The first entry of each list is good, so the error must point to the second line and not
    // just to the list.
    for (const auto& [line, word] : {std::pair{"8 paw red", "glyph_paw"},
                                     {"8 claw mauve", "mauve.line"},
                                     {"8 claw red left", "badge_left"},
                                     {"8 claw", "a plate"}}) {
        const std::string list = std::string("7 claw red\n") + line;
        EXPECT_THAT([&] { ReadSpellIcons(library_, "list", list); },
                    ThrowsMessage<ArtError>(AllOf(HasSubstr("list:2:"), HasSubstr(word))));
    }
    // An entry with a "from" part is blamed on the place it names instead of on its line in the
    // list.
    EXPECT_THAT([&] { ReadSpellIcons(library_, "list", "8 paw red from my tables/kits.tsv:9"); },
                ThrowsMessage<ArtError>(testing::StartsWith("my tables/kits.tsv:9: ")));
}

// `element` is SVG placed inside an open symbol; `message` is a part of the error it must cause.
struct Fault {
    const char* element;
    const char* message;
};

class FaultyArt : public ArtSources, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyArt, StopsWithFileLineAndValue) {
    // The line break after the opening tag puts the element on the second line of test.svg, where
    // the error must point.
    const std::string body =
        std::string("<symbol id='UI/a' viewBox='0 0 4 4'>\n") + GetParam().element + "</symbol>";
    EXPECT_THAT([&] { Render(body); },
                ThrowsMessage<ArtError>(AllOf(HasSubstr("test.svg:2: "), HasSubstr(GetParam().message))));
}

// Elements that close the symbol early open another one, so the closing tag added by the test
// still matches and the intended fault is the one found. The lone "<g>" leaves its tag open on
// purpose.
INSTANTIATE_TEST_SUITE_P(
    All, FaultyArt,
    testing::Values(Fault{"<rect fill='mauve'/>", "mauve"},
                    Fault{"<rect fill='down(red, red.glint)'/>", "red.glint"},
                    Fault{"<rect fill='swirl(red)'/>", "swirl"}, Fault{"<rect fill='$tone'/>", "$tone"},
                    Fault{"<use href='#nothing'/>", "nothing"}, Fault{"<star r='big' inner='1'/>", "big"},
                    Fault{"<clipPath/>", "clipPath"},
                    Fault{"<use href='#loop'/></symbol><use id='loop' href='#loop'/><symbol id='b'>",
                          "uses itself"},
                    Fault{"</symbol><symbol id='UI/a'>", "is taken"}, Fault{"<g>", "mismatch"}));

}  // namespace
}  // namespace quorix::content
