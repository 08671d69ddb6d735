/*
 * Draws a tiny made-up monster from tables and SVG text held in memory and checks single pixels,
 * error messages and the order of a stage's cast. Workshop turns the texts into tables, colour
 * ramps, parts and looks, and Make builds a Portrait from them. Each test supplies only the body
 * shapes and, where needed, the cells of its look. The samples are taken well inside or outside a
 * shape, so smoothed edges do not affect them.
 */
#include <gmock/gmock.h>

#include <string>

#include "portraits/stage_picture.h"

namespace quorix::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kLight{255, 255, 255, 255};

// Fills name a role, and the monster's element selects the ramp: "main" on a fire monster is
// fire-main, so red. The disc behind a head follows the rarity, so N gives the green disc-n. Only
// grey spells out its light and shade.
constexpr char kColours[] =
    "name\tbase\tlight\tshade\n"
    "fire-main\t#FF0000\n"
    "fire-ink\t#101010\n"
    "blue\t#0000FF\n"
    "grey\t#808080\t#FFFFFF\t#202020\n"
    "disc-n\t#00FF00\n";

constexpr char kSharedParts[] = R"(<svg>
  <symbol id="backdrop"/>
  <symbol id="marker-disc"><circle r="1" fill="tint"/></symbol>
  <symbol id="crest.ball"><circle r="14" fill="main"/></symbol>
  <symbol id="wings.ball"/>
  <symbol id="scenery.meadow"/>
</svg>)";

/// One monster, whose body is `shapes` and begins on line 2 of its file.
struct Workshop {
    // The cells are appended to the row as they stand, so a tab inside them begins the colours
    // column. The body and the shared parts must both be in the library before ReadLooks, which
    // checks the looks against them.
    explicit Workshop(const std::string& shapes, const std::string& look_cells = "")
        : looks_table(Table::Parse("key\tbody\tparts\tcolours\nblob\tplain\t" + look_cells, "looks.tsv")) {
        parts.Add(kSharedParts, "shared.svg");
        parts.Add("<svg><symbol id='slime.plain'><focus cy='180' r='60'/>\n" + shapes + "</symbol></svg>",
                  "slime.svg");
        looks = ReadLooks(roster, looks_table, parts, ramps);
    }

    Portrait Make() const { return Portrait(parts, looks.front()); }

    Table roster = Table::Parse("key\trarity\telement\tplan\nblob\tN\tfire\tslime", "monsters.tsv");
    Table looks_table;
    Ramps ramps = ReadRamps(Table::Parse(kColours, "colours.tsv"));
    PartLibrary parts;
    std::vector<Look> looks;
};

// The slot is at x = 0 and the look moves its ball by 50, so blue appears to the right at pixel
// 182 and the slot's own place stays empty. main=blue applies to the ball alone, and the body
// stays red.
TEST(Portrait, ALookFillsASlotAndRecoloursOnlyThatPart) {
    const Workshop workshop("<circle cy='196' r='40' fill='main'/><slot name='crest' at='0,136'/>",
                            "crest.ball,x=50,main=blue");
    const Picture figure = workshop.Make().Figure(1);
    EXPECT_EQ(figure.At(128, 192), kRed);
    EXPECT_EQ(figure.At(182, 128), kBlue);
    EXPECT_EQ(figure.At(128, 128).a, 0);
}

// Mirroring gives two balls, centred near pixels 63 and 193. Flipping the finished shading along
// with the shape would light the second from the right, so both are compared left against right.
TEST(Portrait, AMirroredShapeIsStillLitFromTheLeft) {
    const Picture figure =
        Workshop("<circle cx='60' cy='186' r='50' fill='grey' mirror='true'/>").Make().Figure(1);
    for (const int centre : {63, 193}) {
        EXPECT_GT(figure.At(centre - 20, 165).r, figure.At(centre + 20, 165).r) << centre;
    }
}

// The rectangle is too large and its middle is at x = 150. The edge pixels are empty and the
// points 14 and 242, equally far from 128, are filled, so the figure is centred as well as shrunk.
TEST(Portrait, AnOversizedFigureShrinksIntoItsBox) {
    const Workshop workshop("<rect x='-50' y='-100' width='400' height='336' fill='#FFFFFF'/>");
    const Picture figure = workshop.Make().Figure(1);
    EXPECT_EQ(figure.At(0, 200).a, 0);
    EXPECT_EQ(figure.At(kPortraitSize - 1, 200).a, 0);
    EXPECT_EQ(figure.At(14, 228), kLight);
    EXPECT_EQ(figure.At(242, 228), kLight);
}

// The focus covers y from 120 to 240 and the body begins at 180, so the upper half shows the green
// disc and the lower half the red body. The body reaches beyond the circle, and the empty corner
// shows that it is cut.
TEST(Portrait, TheHeadMarkerIsTheFocusCutToADisc) {
    const Picture marker =
        Workshop("<rect x='-90' y='180' width='180' height='90' fill='main'/>").Make().HeadMarker(1);
    EXPECT_EQ(marker.At(24, 8), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(marker.At(24, 36), kRed);
    EXPECT_EQ(marker.At(2, 45).a, 0);
}

TEST(Portrait, FaultsNameTheFileTheLineAndTheValue) {
    // The body offers a crest slot but no slot for wings, so crest.cube fails for want of a part
    // and wings.ball for want of a slot.
    const std::string body = "<circle r='9' fill='main'/><slot name='crest'/>";
    const struct {
        std::string shapes, look, place, value;
    } cases[] = {
        {"<circle r='9' fill='mauve'/>", "", "slime.svg:2", "mauve"},
        {"<g>\n<circle r='wide' fill='main'/></g>", "", "slime.svg:3", "wide"},
        {"<path d='M0,0 L5' fill='main'/>", "", "slime.svg:2", "\"5\""},
        {"<limb points='0,0,4' fill='main'/>", "", "slime.svg:2", "two points"},
        {"<text/>", "", "slime.svg:2", "text"},
        {"<use href='#nothing'/>", "", "slime.svg:2", "nothing"},
        {"<use href='#slime.plain'/>", "", "slime.svg:2", "uses itself"},
        {body, "crest.cube", "looks.tsv:2", "crest.cube"},
        {body, "wings.ball", "looks.tsv:2", "wings.ball"},
        {body, "crest.ball crest.ball", "looks.tsv:2", "second part"},
        {body, "crest.ball\tmain=mauve", "looks.tsv:2", "mauve"},
    };
    for (const auto& fault : cases) {
        // Building the workshop and making the portrait share one lambda, because a fault may
        // surface in either step.
        EXPECT_THAT([&] { Workshop(fault.shapes, fault.look).Make(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(fault.place), HasSubstr(fault.value))));
    }
}

TEST(StagePicture, TheBossLeadsThenNewcomersThenTheRarest) {
    const Workshop workshop("<circle r='9' fill='main'/>");
    // The three looks are copies that differ in key and rarity alone, so nothing about the drawing
    // can influence the order.
    std::vector<Look> looks;
    for (const auto& [key, rarity] : {std::pair("n", Rarity::N), {"r", Rarity::R}, {"sr", Rarity::SR}}) {
        looks.push_back(workshop.looks.front());
        looks.back().key = key;
        looks.back().rarity = rarity;
    }
    std::vector<Portrait> portraits;
    // All portraits are in place before any stage is read, since a cast holds pointers to
    // portraits and growing the vector would move them.
    for (const Look& look : looks) portraits.emplace_back(workshop.parts, look);

    const auto casts = [&](const std::string& rows) {
        std::vector<std::string> keys;
        for (const Stage& stage : ReadStages(Table::Parse("id\tscenery\tteam\n" + rows, "stages.tsv"),
                                             workshop.parts, portraits)) {
            keys.emplace_back();
            for (const Portrait* portrait : stage.cast) keys.back() += portrait->GetLook().key + " ";
        }
        return keys;
    };
    // In stage 1 the dash is skipped, the repeated r counts once and sr leads by rarity. In stage
    // 2 only n is new, so it goes first. In stage 3 the +2 marks r as the boss, and the rest
    // follow by rarity.
    EXPECT_THAT(casts("1\tmeadow\tr - sr r\n2\tmeadow\tr sr n\n3\tmeadow\tsr n r+2"),
                ElementsAre("sr r ", "n sr r ", "r sr n "));
    EXPECT_THAT([&] { casts("1\tmoon\tr"); }, ThrowsMessage<TableError>(HasSubstr("moon")));
    EXPECT_THAT([&] { casts("1\tmeadow\tr ogre+1"); }, ThrowsMessage<TableError>(HasSubstr("ogre")));
}

}  // namespace
}  // namespace quorix::content
