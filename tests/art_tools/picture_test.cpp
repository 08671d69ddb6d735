/*
 * Checks the picture tools on images small enough to work out by hand, then the files that
 * WriteSprite() leaves in a temporary folder. Load() reads those files back through SDL_image, so
 * the tests compare decoded pixels and not encoded bytes. ParallelFor() is tested for which
 * failure it passes on.
 */
#include "common/picture.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "common/parallel.h"
#include "common/sprite_writer.h"
#include "support/temp_folder.h"

namespace quorix::content {
namespace {

using testing::ElementsAre;

constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};

TEST(Picture, DrawingBlendsStraightAlphaAndDropsWhatFallsOutside) {
    Picture canvas(3, 1);
    canvas.At(0, 0) = kBlue;
    Draw(canvas, Picture(3, 3, {255, 0, 0, 51}), -1, -1);
    // The patch covers the first two pixels. An alpha of 51 is a fifth: over blue it gives 255 / 5
    // = 51 red and 204 blue, while over nothing it keeps full red and its own alpha.
    EXPECT_THAT(canvas.Pixels(), ElementsAre(Pixel{51, 0, 204, 255}, Pixel{255, 0, 0, 51}, Pixel{}));
}

TEST(Picture, ShrinkingWeighsByAreaAndTakesNoColourFromTransparentPixels) {
    Picture picture(3, 1);
    picture.At(0, 0) = kRed;
    picture.At(1, 0) = {0, 255, 0, 0};
    picture.At(2, 0) = kBlue;
    const Picture half = Halve(picture);
    // Three pixels become two, each covering one and a half: 255 / 1.5 = 170 alpha. The clear
    // green pixel lends area but no colour.
    EXPECT_THAT(half.Pixels(), ElementsAre(Pixel{255, 0, 0, 170}, Pixel{0, 0, 255, 170}));
}

TEST(ParallelFor, ReportsTheFirstFailureWhateverTheTiming) {
    const auto job = [](std::size_t i) {
        // Every job from 7 on throws, perhaps several at once, yet the lowest index must win.
        if (i >= 7) throw std::runtime_error(std::to_string(i));
    };
    EXPECT_THAT([&] { ParallelFor(100, job); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("7")));
}

class SpriteWriter : public testing::Test {
protected:
    /// An empty picture when the file is missing.
    Picture Load(const char* name) const {
        SDL_Surface* surface = IMG_Load((folder_ / name).c_str());
        if (!surface) return {};
        Picture picture(surface->w, surface->h);
        // The copy takes the surface's rows as tightly packed, four bytes a pixel, like those of
        // Picture.
        std::copy_n(static_cast<const Pixel*>(surface->pixels), picture.Pixels().size(),
                    picture.Pixels().begin());
        SDL_FreeSurface(surface);
        return picture;
    }

    const TempFolder temp_;
    // Has to be declared after `temp_`, since members are built in that order and this one reads
    // it.
    const Path folder_ = temp_.Path();
};

TEST_F(SpriteWriter, WritesSmallerSizesWithColourBledOverTheirEdges) {
    Picture picture(200, 8);
    Draw(picture, Picture(100, 8, kRed));
    WriteSprite(folder_ / "bar", picture, {.border = {{4, 0, 5.5, 0}}});

    for (const auto& [name, width] :
         {std::pair{"bar.png", 200}, {"bar.half.png", 100}, {"bar.quarter.png", 50}}) {
        const Picture loaded = Load(name);
        ASSERT_EQ(loaded.Width(), width) << name;
        EXPECT_EQ(loaded.At(width / 2 - 1, 0), kRed) << name;
        // Just right of the red half the pixel is clear but still red, so smooth scaling brings no
        // dark fringe. The edge stays at half the width in each size.
        EXPECT_EQ(loaded.At(width / 2, 0), (Pixel{255, 0, 0, 0})) << name;
    }
    EXPECT_EQ(ReadFile(folder_ / "bar.json"), "{\"border\": [4, 0, 5.5, 0]}\n");
}

TEST_F(SpriteWriter, RemovesWhatARedrawnSpriteNoLongerHas) {
    WriteSprite(folder_ / "dot", Picture(200, 200, kRed), {.scale = 1});
    // At 96 pixels and with default settings only the main image remains: the smaller sizes and
    // the settings file of the first write must go.
    WriteSprite(folder_ / "dot", Picture(96, 96, kRed));
    EXPECT_THAT(ListFiles(folder_, ".png"), ElementsAre(folder_ / "dot.png"));
    EXPECT_THAT(ListFiles(folder_, ".json"), testing::IsEmpty());
}

}  // namespace
}  // namespace quorix::content
