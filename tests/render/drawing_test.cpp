/*
 * Draws small generated pictures, meshes and text and checks either the pixels or how much work
 * the renderer did. Tests write PNG and JSON files into temporary assets, load them as sprites,
 * record them in a DrawList and hand that to a Screenshot or a Renderer. Frames keeps one renderer
 * across draws, so its counts tell what was painted again since the last frame. Canvas coordinates
 * have their origin in the middle and y pointing up, while picture files count from the top left.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/preloader.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "support/temp_assets.h"

namespace quorix {
namespace {

// These carry alpha in the top byte, as the ARGB surfaces need; LooksLike takes plain RGB without
// it.
constexpr Uint32 kRed = 0xFFFF0000;
constexpr Uint32 kGreen = 0xFF00FF00;
constexpr Uint32 kBlue = 0xFF0000FF;

MATCHER_P(LooksLike, rgb, "") {
    const Color wanted = Color::Hex(rgb);
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    // The three channel differences are added up, so 0.06 allows about 15 of 255 steps in all.
    // Alpha is not compared.
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 0.06f;
}

/// Sprites are kept by path for the whole run, so each test names its own.
class Drawing : public testing::Test {
protected:
    /// A square picture of one colour, with a patch of another.
    void WritePng(const std::string& file, int side, Uint32 argb, SDL_Rect patch = {}, Uint32 patchArgb = 0) {
        const OwnedSurface surface(
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 0, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(surface.get(), nullptr, argb);
        // The default patch has no width or height, so filling it changes nothing.
        SDL_FillRect(surface.get(), &patch, patchArgb);
        // IMG_SavePNG makes no folders, so for a path such as Set/a.png the folder Set has to be
        // there by now.
        Write(file, "");
        ASSERT_EQ(IMG_SavePNG(surface.get(), Resources::FullPath(file).c_str()), 0);
    }

    void Write(const std::string& file, std::string_view text) {
        WriteFileAtomically(Resources::FullPath(file), text);
    }

    TempAssets assets;
    DrawList list;
};

TEST_F(Drawing, AFolderListsEachSheetBeforeItsPartsAndNoSmallerLevels) {
    for (const char* file : {"Set/b.png", "Set/b.half.png", "Set/a.png"}) WritePng(file, 40, kRed);
    Write("Set/a.json", R"({"sprites": [{"name": "9", "x": 0, "y": 0, "w": 10, "h": 20},
                                        {"name": "1", "x": 20, "y": 0, "w": 20, "h": 20}]})");
    std::vector<std::string> names;
    for (const Sprite* sprite : Sprites::LoadAll("Set")) names.push_back(sprite->name);
    // Files come in name order, but the parts of a sheet keep the order of its JSON, so 9 precedes
    // 1. The half level of b is no sprite of its own.
    EXPECT_THAT(names, testing::ElementsAre("a", "9", "1", "b"));
    EXPECT_EQ(Sprites::Load("Set/a#9"), Sprites::LoadAll("Set")[1]);
    // A part of 10 by 20 pixels measures 5 by 10 canvas units: two pixels make one unit.
    EXPECT_EQ(Sprites::Load("Set/a#9")->size, Vec2(5, 10));
}

TEST_F(Drawing, MissingAndBrokenSpritesAreNull) {
    WritePng("fine.png", 4, kRed);
    WritePng("described.png", 4, kRed);
    Write("described.json", R"({"border": "wide"})");
    Write("text.png", "this is long enough, but it is no picture");
    // Among these are a part of a picture without a sheet, a border of the wrong JSON type, a file
    // that is no PNG, and a path leading out of the assets folder.
    for (const char* path : {"nothing", "fine#part", "described", "text", "../fine", ""}) {
        EXPECT_EQ(Sprites::Load(path), nullptr) << path;
    }
}

TEST_F(Drawing, WhatCannotBeSeenIsNotRecorded) {
    const Rect square{0, 0, 10, 10};
    // Each sprite drops out for another reason: clear tint, a clip beside it, a place right of the
    // canvas edge at 375, an axis of length zero, and a position that is no number.
    list.AddSprite({.tint = Color::Clear()}, nullptr, square);
    list.AddSprite({.clip = {20, 0, 10, 10}}, nullptr, square);
    list.AddSprite({.placement = {.origin = {400, 0}}}, nullptr, square);
    list.AddSprite({.placement = {.xAxis = {0, 0}}}, nullptr, square);
    // NaN makes every ordered comparison false, so a test for lying outside the canvas would not
    // catch it by itself.
    list.AddSprite({.placement = {.origin = {NAN, 0}}}, nullptr, square);
    EXPECT_EQ(list, DrawList());
}

TEST_F(Drawing, PicturesAreUprightTintedBlendedAndClipped) {
    WritePng("glow.png", 8, kGreen);
    // The green patch is in the top left of the file and must appear at the top left on the
    // canvas, at x 0 to 50 and y 50 to 100.
    WritePng("flag.png", 200, kRed, {0, 0, 100, 100}, kGreen);
    list.AddSprite({}, Sprites::Load("flag"), {0, 0, 100, 100});
    // Half blue over red gives 0x800080 in the lower left quarter; the clip keeps it out of the
    // others.
    list.AddSprite({.tint = Color::Hex(0x0000FF, 0.5f), .clip = {0, 0, 50, 50}}, nullptr, {0, 0, 100, 100});
    // Added to the red below, green gives yellow, 0xFFFF00; ordinary blending would leave plain
    // green.
    list.AddSprite({.blend = Blend::Additive}, Sprites::Load("glow"), {50, 50, 50, 50});

    const Screenshot shot(list);
    EXPECT_THAT(shot.At({25, 75}), LooksLike(0x00FF00));
    EXPECT_THAT(shot.At({25, 25}), LooksLike(0x800080));
    EXPECT_THAT(shot.At({75, 25}), LooksLike(0xFF0000));
    EXPECT_THAT(shot.At({75, 75}), LooksLike(0xFFFF00));
}

TEST_F(Drawing, ANineSliceKeepsItsBorder) {
    // The picture is 50 units wide, and its red rim is 10 units wide except for 20 at the top,
    // just as the border says. Drawn at 100 units the rim must keep that size; plain stretching
    // would double it and turn the point (15, 50) red.
    WritePng("frame.png", 100, kRed, {20, 40, 60, 40}, kBlue);
    Write("frame.json", R"({"border": [10, 20, 10, 10]})");
    list.AddSliced({}, Sprites::Load("frame"), {0, 0, 100, 100}, 1);

    const Screenshot shot(list);
    for (const Vec2& point : {Vec2(5, 50), Vec2(50, 84), Vec2(50, 5)})
        EXPECT_THAT(shot.At(point), LooksLike(0xFF0000));
    for (const Vec2& point : {Vec2(15, 50), Vec2(50, 74), Vec2(50, 15)})
        EXPECT_THAT(shot.At(point), LooksLike(0x0000FF));
}

TEST_F(Drawing, ASlantedEdgeFadesOutInsteadOfStepping) {
    SDL_RendererInfo renderer;
    SDL_GetRendererInfo(OffscreenTarget(1, 1).Get(), &renderer);
    // The sanitizer builds draw with it.
    if (renderer.flags & SDL_RENDERER_SOFTWARE) GTEST_SKIP() << "SDL's software renderer filters no meshes";

    WritePng("card.png", 100, kRed);
    Write("card.json", R"({"border": [10, 10, 10, 10]})");
    const Sprite* card = Sprites::Load("card");
    const DrawState slanted{.placement = {.xAxis = {0.995f, 0.1f}, .yAxis = {-0.1f, 0.995f}}};
    // On black, the red channel of a pixel equals the share of it that the card covers.
    list.AddSprite({.tint = Color::Black()}, nullptr, kCanvasRect);
    list.AddSprite(slanted, card, {0, 0, 100, 100});
    list.AddSliced(slanted, card, {-100, 0, 100, 100});

    const Screenshot shot(list);
    for (const float left : {20.0f, -80.0f}) {
        int halfCovered = 0;
        for (float x = left; x < left + 60; ++x) {
            // Counts pixels with red between 0.15 and 0.85 along the lower edge. An edge that
            // steps would have only 0 and 1 there.
            for (float y = -20; y < 20; ++y) halfCovered += std::abs(shot.At({x, y}).r - 0.5f) < 0.35f;
        }
        EXPECT_GT(halfCovered, 10) << left;
        EXPECT_THAT(shot.At({left, 50}), LooksLike(0xFF0000));
    }
}

TEST_F(Drawing, TheSmallestLevelThatIsSharpEnoughIsDrawn) {
    WritePng("levels.png", 200, kRed);
    WritePng("levels.half.png", 100, kGreen);
    WritePng("levels.quarter.png", 50, kBlue);
    // A width of 150 is more than the 100 pixels of the half level, so the full picture is used;
    // 80 fits the half level, and 20 fits the quarter level of 50. The colours tell which one was
    // drawn.
    list.AddSprite({}, Sprites::Load("levels"), {0, 0, 150, 150});
    list.AddSprite({}, Sprites::Load("levels"), {-100, 0, 80, 80});
    list.AddSprite({}, Sprites::Load("levels"), {0, -100, 20, 20});

    const Screenshot shot(list);
    EXPECT_THAT(shot.At({10, 10}), LooksLike(0xFF0000));
    EXPECT_THAT(shot.At({-90, 10}), LooksLike(0x00FF00));
    EXPECT_THAT(shot.At({10, -90}), LooksLike(0x0000FF));
}

TEST_F(Drawing, TextHasItsFillInsideAnOutlineThatReachesFurtherDown) {
    const TextStyle style{.size = 200, .color = Color::Green(), .outline = Color::Red()};
    list.AddText({}, LayOutText("一", style, {0, 0}), {0, 0});

    const Screenshot shot(list);
    int above = 0;
    int fill = 0;
    int below = 0;
    // Walks down the middle column through the single stroke. Outline pixels met before any fill
    // count as above, later ones as below.
    for (float y = 100; y > -100; --y) {
        if (testing::Value(shot.At({0, y}), LooksLike(0x00FF00))) ++fill;
        if (testing::Value(shot.At({0, y}), LooksLike(0xFF0000))) ++(fill == 0 ? above : below);
    }
    EXPECT_GT(fill, 10);
    // At size 200 the outline is 20 units above the stroke and 34 below, with 2 units allowed for
    // soft edges.
    EXPECT_NEAR(above, 20, 2);
    EXPECT_NEAR(below, 34, 2);
}

class Frames : public Drawing {
protected:
    Renderer::Work Draw() { return renderer.Draw(list, viewport); }

    // Less than the 1600 bytes of one 20 by 20 picture, so the cache is over budget as soon as one
    // is loaded.
    static constexpr std::size_t kBudget = 1000;
    const Viewport viewport{{75, 133}};
    // Declared before the renderer, which is built on it and must be destroyed first.
    OffscreenTarget target{75, 133};
    Renderer renderer{target.Get(), {.textureBudgetBytes = kBudget}};
};

TEST_F(Frames, OnlyAnOpaqueFullScreenPictureHidesWhatIsBelow) {
    WritePng("wall.png", 8, kRed);
    WritePng("glass.png", 8, kRed, {0, 0, 1, 1}, 0);
    // None of these four hides what is below: the first is small, glass has one transparent pixel,
    // the third has a tint of 0.9 alpha, and the last is clipped to 1300 of 1334 units in height.
    list.AddSprite({}, nullptr, {0, 0, 10, 10});
    list.AddSprite({}, Sprites::Load("glass"), kCanvasRect);
    list.AddSprite({.tint = Color::White().WithAlpha(0.9f)}, Sprites::Load("wall"), kCanvasRect);
    list.AddSprite({.clip = {-375, -667, 750, 1300}}, Sprites::Load("wall"), kCanvasRect);
    EXPECT_EQ(Draw().items, 4);

    list.AddSprite({}, Sprites::Load("wall"), kCanvasRect);
    list.AddSprite({}, Sprites::Load("wall"), {0, 0, 300, 300});
    const Renderer::Work result = Draw();
    // The opaque wall hides all four, leaving itself and the smaller picture, which share a
    // texture and therefore one draw call.
    EXPECT_EQ(result.items, 2);
    EXPECT_EQ(result.drawCalls, 1);
}

TEST_F(Frames, PicturesNoLongerDrawnMakeRoom) {
    constexpr int kSide = 20;
    for (const std::string name : {"first", "second", "third"}) {
        WritePng(name + ".png", kSide, kRed);
        list.Clear();
        list.AddSprite({}, Sprites::Load(name), {0, 0, 300, 300});
        Draw();
        // The picture in use stays although it alone exceeds the budget, and the one from the
        // round before is gone, so the total stays at 1600 bytes.
        EXPECT_EQ(renderer.Textures().Bytes(), kSide * kSide * sizeof(Uint32));
    }
}

TEST_F(Frames, ItemsShareADrawCallUnlessOneLiesBetweenThem) {
    WritePng("back.png", 8, kRed);
    WritePng("face.png", 8, kGreen);
    const auto addCard = [&](float x) {
        list.AddSprite({}, Sprites::Load("back"), {x, 0, 100, 100});
        list.AddSprite({}, Sprites::Load("face"), {x + 20, 20, 60, 60});
    };
    list.AddSprite({}, nullptr, kCanvasRect);
    for (const float x : {-300.0f, -100.0f, 100.0f}) addCard(x);
    // The cards do not overlap, so all backs can be drawn together and then all faces: with the
    // background that makes three calls.
    EXPECT_EQ(Draw().drawCalls, 3);

    // This card covers part of the one at 100. Its back has to go over that card's face, so
    // neither its back nor its face can join the earlier calls, which makes five.
    addCard(140);
    // Without this only the changed area would be painted, and the count would not be that of a
    // whole frame.
    renderer.Invalidate();
    EXPECT_EQ(Draw().drawCalls, 5);
}

TEST_F(Drawing, ListedFoldersAreLoadedAheadAsFarAsTheBudgetGoes) {
    constexpr int kSide = 20;
    constexpr std::size_t kBytes = kSide * kSide * sizeof(Uint32);
    for (int i = 0; i < 10; ++i) WritePng("Ahead/" + std::to_string(i) + ".png", kSide, kRed);
    WritePng("Later/unlisted.png", kSide, kRed);
    Write("preload.txt", "# A comment\nAhead\n");
    const OffscreenTarget target{8, 8};
    const RenderDevice device(target.Get());
    const auto bytesLoaded = [&](std::size_t budget) {
        TextureCache textures(device, budget);
        Preloader preloader(textures);
        while (preloader.Continue(2)) std::this_thread::yield();
        return textures.Bytes();
    };
    // Ten pictures and not eleven: the folder missing from preload.txt is left alone.
    EXPECT_EQ(bytesLoaded(100 * kBytes), 10 * kBytes);
    // Loading may go past the budget by one picture, but no further.
    EXPECT_LE(bytesLoaded(3 * kBytes), 4 * kBytes);
}

TEST_F(Frames, AScaledTextIsDrawnAgainOnceItRests) {
    list.AddText({.placement = {{0.8f, 0}, {0, 0.8f}}}, LayOutText("战斗", {}, {100, 50}), {0, 0});
    EXPECT_EQ(Draw().items, 1);
    // The list is the same as before, yet the text is painted once more because its scale has now
    // stayed the same for a frame. After that nothing is left to do.
    EXPECT_EQ(Draw().items, 1);
    EXPECT_EQ(Draw().items, 0);
}

TEST_F(Frames, OnlyWhatChangedInViewIsPainted) {
    const auto build = [&](float hiddenX, float movingX) {
        list.Clear();
        list.AddSprite({}, nullptr, {hiddenX, 0, 50, 50});
        list.AddSprite({}, nullptr, kCanvasRect);
        list.AddSprite({.tint = Color::Red()}, nullptr, {movingX, 0, 50, 50});
        list.AddSprite({.tint = Color::Red()}, nullptr, {0, 400, 50, 50});
    };
    build(0, 0);
    // The first square lies under the opaque full-screen one, so three of four items are painted.
    EXPECT_EQ(Draw().items, 3);
    build(9, 0);
    // Moving the hidden square changes nothing in view, so nothing is painted.
    EXPECT_EQ(Draw().items, 0);
    build(9, 9);
    // The moved square needs the background and itself; the square at y 400 lies outside the
    // changed area.
    EXPECT_EQ(Draw().items, 2);
}

/// Items come, go, move and change places; the frame has to stay what drawing it afresh gives.
TEST_F(Frames, PaintingOnlyTheChangesLeavesNothingBehind) {
    struct Piece {
        DrawState state;
        int kind;
    };
    // A fixed seed makes the same run repeatable, and the failure message names the frame as well.
    constexpr std::uint64_t kSeed = 7;
    RandomStream random(kSeed);
    const auto randomPiece = [&] {
        const Vec2 place{random.Between(-400, 400), random.Between(-700, 700)};
        const Color tint = Color::Hex(random.Range(0, 0xFFFFFF), random.Range(0, 2) ? 1 : 0.5f);
        const int kind = random.Range(0, 3);
        const float slant = kind == 0 ? 0.3f * random.Range(0, 2) : 0;
        return Piece{{.placement = {{1, slant}, {-slant, 1}, place}, .tint = tint}, kind};
    };
    const auto text = LayOutText("战斗g", {.size = 90, .outline = Color::Black(), .italic = true}, {0, 0});
    const MeshVertex triangle[] = {{{0, 0}}, {{200, 0}}, {{0, 200}}};
    std::vector<Piece> pieces;

    for (int frame = 0; frame < 40; ++frame) {
        const auto anywhere = [&] {
            // The iterator is made anew for each use, because insert and erase invalidate older
            // ones. The upper end of Range is exclusive, so it always points at a piece once there
            // is one.
            return pieces.begin() + random.Range(0, static_cast<int>(pieces.size()));
        };
        // Two in and one out leave the list one longer after each frame, so it is not empty when a
        // piece is moved.
        for (int i = 0; i < 2; ++i) pieces.insert(anywhere(), randomPiece());
        pieces.erase(anywhere());
        anywhere()->state.placement.origin.x += 13.3f;
        if (frame % 5 == 0) std::iter_swap(anywhere(), anywhere());

        list.Clear();
        for (const auto& [state, kind] : pieces) {
            if (kind == 0) list.AddSprite(state, nullptr, {0, 0, 190, 140});
            if (kind == 1) list.AddMesh(state, nullptr, triangle);
            if (kind == 2) list.AddText(state, text, {0, 0});
        }
        Draw();
        // The pixels are copied first, because the fresh renderer below draws into the same
        // target.
        const auto kept = target.ReadPixels();

        Renderer afresh(target.Get(), {});
        afresh.Draw(list, viewport);
        // Three steps per channel are allowed for rounding when blending is done over different
        // areas.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
        ASSERT_TRUE(std::ranges::equal(kept, target.ReadPixels(), near))
            << "seed " << kSeed << ", frame " << frame;
    }
}

TEST(Viewport, LetterboxesAndMapsPixelsBackToTheCanvas) {
    const Viewport wide({1001, 667});
    // The height decides: 667 / 1334 is a scale of 0.5, which gives a width of 375. The bars take
    // (1001 - 375) / 2 = 313 pixels each, so pixel (313, 0) is the top left corner of the canvas.
    EXPECT_EQ(wide.Size(), Vec2(375, 667));
    EXPECT_EQ(wide.ToCanvas({313, 0}), Vec2(-375, 667));
    EXPECT_EQ(wide.ToPixels(Vec2(375, -667)), Vec2(688, 667));

    for (int height = 300; height < 400; ++height) {
        const Vec2 fitted = Viewport(Vec2(1000, height)).Size();
        // Fitting a size that already fits must return it unchanged; otherwise rounding would
        // shrink it a little each time.
        EXPECT_EQ(Viewport(fitted).Size(), fitted) << height;
    }
}

}  // namespace
}  // namespace quorix
