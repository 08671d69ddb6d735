/*
 * Describes pictures and the parts of sheets without decoding their pixels. Load and LoadAll go
 * through LoadPicture, which reads the PNG header and an optional JSON file on first use and keeps
 * the result in a static map. That map has no lock, and its entries are not removed, so pointers
 * to sprites stay good.
 */
#include "engine/render/sprite.h"

#include <SDL_endian.h>

#include <array>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace quorix {

namespace {

/// The whole picture, followed by its parts when it is a sheet. Empty when it cannot be read.
using Picture = std::deque<Sprite>;

/// The start of every PNG file. Numbers are big-endian.
struct PngHeader {
    // The fields add up to 24 bytes without padding, so the file's bytes can be read straight into
    // the struct.
    char signature[8];
    Uint32 chunkLength;
    char chunkType[4];
    Uint32 width;
    Uint32 height;
};

Vec2 ReadPixelSize(const std::string& file) {
    // Zeroed, so that a missing or too short file fails the check below.
    PngHeader header{};
    std::ifstream(Resources::FullPath(file), std::ios::binary)
        .read(reinterpret_cast<char*>(&header), sizeof header);
    if (std::memcmp(header.chunkType, "IHDR", sizeof header.chunkType) != 0 || !header.width ||
        !header.height) {
        throw std::runtime_error("not a PNG file");
    }
    // A width of 256 is stored as the bytes 0, 0, 1, 0, which a little-endian machine would read
    // as 65536 without the swap.
    return Vec2(SDL_SwapBE32(header.width), SDL_SwapBE32(header.height));
}

// In a sheet of 200 pixels across at 2 pixels per unit, a part with x 50 and w 100 is 50 units
// wide and spans the fractions 0.25 to 0.75.
Sprite PartOf(const Sprite& sheet, const nlohmann::json& description) {
    const Vec2 sheetPixels = sheet.size * sheet.pixelsPerUnit;
    const Vec2 corner{description.at("x").get<float>(), description.at("y").get<float>()};
    const Vec2 pixels{description.at("w").get<float>(), description.at("h").get<float>()};
    if (pixels.x <= 0 || pixels.y <= 0) throw std::runtime_error("one of its sprites is empty");

    // The copy keeps the sheet's border, its scale and the pointer to the whole picture.
    Sprite part = sheet;
    part.name = description.at("name").get<std::string>();
    part.path = sheet.path + "#" + part.name;
    part.size = pixels / sheet.pixelsPerUnit;
    part.uvTopLeft = corner / sheetPixels;
    part.uvBottomRight = (corner + pixels) / sheetPixels;
    return part;
}

void ReadPicture(const std::string& path, Picture& picture) {
    // Without a JSON file an empty object is parsed, so the defaults apply.
    const auto description = nlohmann::json::parse(Resources::ReadText(path + ".json").value_or("{}"));
    const auto border = description.value("border", std::array<float, 4>{});

    Sprite& whole = picture.emplace_back();
    whole.name = path.substr(path.rfind('/') + 1);
    whole.path = path;
    // The parts copy this pointer too. It survives their being appended because a deque does not
    // move its elements when it grows at an end.
    whole.picture = &whole;
    whole.pixelsPerUnit = description.value("scale", whole.pixelsPerUnit);
    if (whole.pixelsPerUnit <= 0) throw std::runtime_error("its scale is not positive");
    whole.size = ReadPixelSize(path + ".png") / whole.pixelsPerUnit;
    whole.border = {border[0], border[1], border[2], border[3]};
    for (const auto& part : description.value("sprites", nlohmann::json::array())) {
        picture.push_back(PartOf(whole, part));
    }
}

const Picture& LoadPicture(const std::string& path) {
    static std::map<std::string, Picture> pictures;
    Picture& picture = pictures[path];
    if (!picture.empty() || !Resources::Exists(path + ".png")) return picture;
    try {
        ReadPicture(path, picture);
    } catch (const std::exception& error) {
        Log::Error("Cannot use the picture {}: {}", path, error.what());
        // The whole picture may already have been added when a later step fails. Dropping it
        // leaves an empty picture, which callers treat as no sprite and the next call tries to
        // read again.
        picture.clear();
    }
    return picture;
}

}  // namespace

const Sprite* Sprites::Load(std::string_view path) {
    // "Number/digits#7" loads the picture "Number/digits" and then looks for the part with the
    // full path. Without a '#', substr keeps the whole path.
    for (const Sprite& sprite : LoadPicture(std::string(path.substr(0, path.find('#'))))) {
        if (sprite.path == path) return &sprite;
    }
    return nullptr;
}

std::vector<std::string> Sprites::List(std::string_view folder) {
    std::vector<std::string> paths = Resources::List(folder, ".png");
    // These are smaller levels of a picture listed under its plain name, not pictures of their
    // own.
    std::erase_if(paths,
                  [](const auto& path) { return path.ends_with(".half") || path.ends_with(".quarter"); });
    return paths;
}

std::vector<const Sprite*> Sprites::LoadAll(std::string_view folder) {
    std::vector<const Sprite*> sprites;
    for (const std::string& path : List(folder)) {
        for (const Sprite& sprite : LoadPicture(path)) sprites.push_back(&sprite);
    }
    return sprites;
}

}  // namespace quorix
