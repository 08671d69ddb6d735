/*
 * Checks the portrait images that the build produced, as they would be loaded at run time. The
 * pictures are read from the resources into plain RGBA pixels, then tested one by one for shapes
 * cut off at the border and pair by pair for likeness.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "common/picture.h"
#include "engine/core/resources.h"

namespace quorix::content {
namespace {

// Throws when the image cannot be loaded, so a broken resource fails the test instead of giving an
// empty picture.
Picture LoadPng(const std::string& resource) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_Load(Resources::FullPath(resource).c_str()), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    Picture picture(surface->w, surface->h);
    // A PNG may be decoded into various pixel layouts and padded rows, while Picture holds tightly
    // packed RGBA bytes, hence the conversion and the separate row lengths.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(), surface->w * sizeof(Pixel));
    return picture;
}

/// The portraits that the build wrote, 128 px a side.
std::map<std::string, Picture> BuiltPortraits() {
    // The listed paths have no extension, so ".quarter" is the end of the name and ".png" is added
    // again for loading. Having no portraits is an error, because loops over an empty map would
    // pass without testing anything.
    std::map<std::string, Picture> portraits;
    for (const std::string& path : Resources::List("Monster", ".png")) {
        if (path.ends_with(".quarter") && !path.starts_with("Monster/stage_")) {
            portraits[path] = LoadPng(path + ".png");
        }
    }
    if (portraits.empty()) throw std::runtime_error("no portraits were built");
    return portraits;
}

/// The share of pixels that a glance would tell apart.
double Difference(const Picture& first, const Picture& second) {
    // A colour gap counts only as far as both pixels are opaque: red against blue at alpha 60
    // gives 255 * 60 / 255 = 60, which is not above the limit. A shape against empty space counts
    // through the alpha gap. Both pictures must have the same size, as one index serves both.
    constexpr int kNoticeable = 60;
    int different = 0;
    for (std::size_t i = 0; i < first.Pixels().size(); ++i) {
        const Pixel a = first.Pixels()[i], b = second.Pixels()[i];
        const int colour = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (std::max(colour * std::min(a.a, b.a) / 255, std::abs(a.a - b.a)) > kNoticeable) ++different;
    }
    return different / static_cast<double>(first.Pixels().size());
}

TEST(BuiltPortraits, NothingIsCutOffByTheEdgeOfItsBox) {
    // An outline may just touch the outermost pixels, but a cut shape or glow covers a run of them.
    constexpr int kVisible = 24;
    // The limit covers all four sides together, and each corner is counted twice. The portraits
    // must be square, since the last column also serves as the last row.
    constexpr int kLongestTouch = 12;
    for (const auto& [name, picture] : BuiltPortraits()) {
        const int last = picture.Width() - 1;
        int touching = 0;
        for (int i = 0; i <= last; ++i) {
            for (const Pixel pixel :
                 {picture.At(i, 0), picture.At(i, last), picture.At(0, i), picture.At(last, i)}) {
                if (pixel.a > kVisible) ++touching;
            }
        }
        EXPECT_LE(touching, kLongestTouch) << name;
    }
}

// Each pair is compared once, at 24 by 24 pixels. Of those 576 pixels at least 87 must differ, as
// 86 are still below 15%.
TEST(BuiltPortraits, NoTwoLookAlike) {
    constexpr int kThumbnail = 24;
    constexpr double kLeastDifference = 0.15;
    auto portraits = BuiltPortraits();
    for (auto& [name, picture] : portraits) picture = Resize(picture, kThumbnail, kThumbnail);
    for (auto first = portraits.begin(); first != portraits.end(); ++first) {
        for (auto second = std::next(first); second != portraits.end(); ++second) {
            EXPECT_GT(Difference(first->second, second->second), kLeastDifference)
                << first->first << " and " << second->first;
        }
    }
}

}  // namespace
}  // namespace quorix::content
