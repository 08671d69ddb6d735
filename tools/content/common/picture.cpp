/*
 * Draws, crops, masks and shrinks pictures with straight alpha. Drawing, resizing and colour
 * bleeding share Blend, which weights each colour by its alpha so that transparent pixels do not
 * tint the result. The arithmetic is done in integers and rounded to the nearest value.
 */
#include "common/picture.h"

#include <algorithm>
#include <stdexcept>

namespace quorix::content {
namespace {

constexpr int kOpaque = 255;

/// Sums pixels so that each colour counts by how much of it shows.
class Blend {
public:
    void Add(Pixel pixel, std::int64_t weight) {
        const std::int64_t cover = weight * pixel.a;
        red_ += cover * pixel.r;
        green_ += cover * pixel.g;
        blue_ += cover * pixel.b;
        cover_ += cover;
    }

    bool IsEmpty() const { return cover_ == 0; }

    // Colour is averaged over what shows, alpha over `full_weight`, the total weight a full blend
    // would have. The early return avoids dividing by zero when nothing visible was added.
    Pixel Result(std::int64_t full_weight) const {
        if (IsEmpty()) return {};
        return {Divide(red_, cover_), Divide(green_, cover_), Divide(blue_, cover_),
                Divide(cover_, full_weight)};
    }

private:
    static std::uint8_t Divide(std::int64_t sum, std::int64_t by) { return (sum + by / 2) / by; }

    std::int64_t red_ = 0;
    std::int64_t green_ = 0;
    std::int64_t blue_ = 0;
    std::int64_t cover_ = 0;
};

// The bottom gets the share that the top leaves free. Red with alpha 128 over opaque blue weighs
// 255 * 128 against 127 * 255, which gives (128, 0, 127, 255). The shortcuts return pixels
// unchanged; a fully transparent top pixel is skipped even if it carries a colour.
Pixel Over(Pixel top, Pixel bottom) {
    if (top.a == 0) return bottom;
    if (top.a == kOpaque || bottom.a == 0) return top;
    Blend blend;
    blend.Add(top, kOpaque);
    blend.Add(bottom, kOpaque - top.a);
    return blend.Result(kOpaque);
}

struct Tap {
    int index;
    int weight;
};

/// For each of `to` cells, the cells of `from` that it overlaps; the weights of a cell add up to `from`.
std::vector<std::vector<Tap>> AreaTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    for (int cell = 0; cell < to; ++cell) {
        // Both sides are measured in units of 1 / (from * to), where a source cell is `to` long
        // and a target cell `from` long, so overlaps are whole numbers. From 3 to 2, cell 0 takes
        // weights 2 and 1 from sources 0 and 1, and cell 1 takes 1 and 2 from sources 1 and 2.
        const int begin = cell * from;
        const int end = begin + from;
        for (int index = begin / to; index * to < end; ++index) {
            taps[cell].push_back({index, std::min(end, (index + 1) * to) - std::max(begin, index * to)});
        }
    }
    return taps;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Draw(Picture& canvas, const Picture& top, int x, int y) {
    const int right = std::min(canvas.Width(), x + top.Width());
    const int bottom = std::min(canvas.Height(), y + top.Height());
    // Starting at 0 for a negative offset skips the rows of `top` above the canvas, while `row -
    // y` still finds the matching source row. Columns work the same way.
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            canvas.At(column, row) = Over(top.At(column - x, row - y), canvas.At(column, row));
        }
    }
}

Picture Crop(const Picture& picture, Rect area) {
    Picture result(area.width, area.height);
    Draw(result, picture, -area.x, -area.y);
    return result;
}

void Mask(Picture& picture, const Picture& mask) {
    if (picture.Width() != mask.Width() || picture.Height() != mask.Height()) {
        throw std::invalid_argument("a mask must have the size of its picture");
    }
    const std::span<Pixel> pixels = picture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Adding half of 255 rounds to the nearest value; a mask alpha of 255 leaves the pixel as
        // it was.
        pixels[i].a = (pixels[i].a * mask.Pixels()[i].a + kOpaque / 2) / kOpaque;
    }
}

Picture Resize(const Picture& picture, int width, int height) {
    const auto columns = AreaTaps(picture.Width(), width);
    const auto rows = AreaTaps(picture.Height(), height);
    // Row weights add up to the source height and column weights to its width, so their products
    // add up to the number of source pixels.
    const auto full_weight = static_cast<std::int64_t>(picture.Pixels().size());
    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Blend blend;
            for (const Tap row : rows[y]) {
                for (const Tap column : columns[x]) {
                    blend.Add(picture.At(column.index, row.index), row.weight * column.weight);
                }
            }
            result.At(x, y) = blend.Result(full_weight);
        }
    }
    return result;
}

Picture Halve(const Picture& picture) {
    return Resize(picture, (picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
}

void BleedColour(Picture& picture) {
    // One pixel is enough: bilinear filtering reaches no further, and each smaller size is bled by itself.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a != 0) continue;
            Blend neighbours;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.Height() - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.Width() - 1);
                     ++column) {
                    // Pixels filled earlier in this pass still have alpha 0, so they are not taken
                    // as neighbours and colour does not creep further.
                    if (picture.At(column, row).a != 0) neighbours.Add(picture.At(column, row), 1);
                }
            }
            // The weight affects just the alpha, which is dropped below. Without a visible
            // neighbour the result is all zero, which also clears any colour the pixel had.
            const Pixel colour = neighbours.Result(1);
            picture.At(x, y) = {colour.r, colour.g, colour.b, 0};
        }
    }
}

}  // namespace quorix::content
