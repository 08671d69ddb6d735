/*
 * Writes a sprite as PNG files in up to three sizes plus an optional JSON description. WriteSprite
 * bleeds and encodes the full size first, then halves the same picture for each smaller one, and
 * deletes files that the sprite's present size or description does not call for.
 */
#include "common/sprite_writer.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace quorix::content {
namespace {

// Compared with the longer side; a sprite of exactly 96 gets no smaller sizes.
constexpr int kLargestWithoutSmallerSizes = 96;

Path WithSuffix(Path path, std::string_view suffix) {
    // Appends to the name without a separator and keeps dots already in it, which
    // replace_extension would not.
    return path += suffix;
}

// Lists just the members that differ from the defaults. An empty result tells WriteSprite that no
// description is needed.
std::string Describe(const SpriteInfo& info) {
    std::vector<std::string> members;
    if (info.scale != kSpriteScale) members.push_back(fmt::format(R"("scale": {})", info.scale));
    if (info.border) members.push_back(fmt::format(R"("border": [{}])", fmt::join(*info.border, ", ")));
    if (!info.sprites.empty()) {
        std::vector<std::string> sprites;
        for (const auto& [name, area] : info.sprites) {
            sprites.push_back(fmt::format(R"({{"name": "{}", "x": {}, "y": {}, "w": {}, "h": {}}})", name,
                                          area.x, area.y, area.width, area.height));
        }
        members.push_back(fmt::format("\"sprites\": [\n{}]", fmt::join(sprites, ",\n")));
    }
    return members.empty() ? "" : fmt::format("{{{}}}\n", fmt::join(members, ", "));
}

}  // namespace

void WritePng(const Path& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.Width();
    image.height = picture.Height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size. The write call replaces it with the true size, to which
    // the buffer is cut below.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.Pixels().data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot encode {}: {}", path.string(), image.message));
    }
    WriteFile(path, std::string_view(bytes).substr(0, size));
}

void WriteSprite(const Path& path, Picture picture, const SpriteInfo& info) {
    const auto write_size = [&](std::string_view suffix) {
        BleedColour(picture);
        WritePng(WithSuffix(path, suffix), picture);
    };
    write_size(".png");

    // What a sprite no longer needs is removed, because the engine would go on using it.
    const bool is_large = std::max(picture.Width(), picture.Height()) > kLargestWithoutSmallerSizes;
    for (const std::string_view suffix : {".half.png", ".quarter.png"}) {
        if (is_large) {
            // Bled pixels have alpha 0 and so carry no weight in the halving; each size is bled
            // afresh.
            picture = Halve(picture);
            write_size(suffix);
        } else {
            // Removing a file that does not exist is not an error.
            std::filesystem::remove(WithSuffix(path, suffix));
        }
    }
    if (const std::string description = Describe(info); !description.empty()) {
        WriteFile(WithSuffix(path, ".json"), description);
    } else {
        std::filesystem::remove(WithSuffix(path, ".json"));
    }
}

}  // namespace quorix::content
