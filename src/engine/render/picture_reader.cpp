#include "engine/render/picture_reader.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/resources.h"

namespace quorix {

namespace {

// Levels that have no file are made by halving.
constexpr std::array kLevelSuffixes{".png", ".half.png", ".quarter.png"};
constexpr unsigned kMostThreads = 4;

OwnedSurface ReadFile(const std::string& file) {
    OwnedSurface stored(IMG_Load(file.c_str()));
    if (!stored || stored->format->format == RenderDevice::kPixelFormat) return stored;
    return OwnedSurface(SDL_ConvertSurfaceFormat(stored.get(), RenderDevice::kPixelFormat, 0));
}

bool IsOpaque(const SDL_Surface& surface) {
    const std::span pixels(static_cast<const Uint32*>(surface.pixels),
                           static_cast<std::size_t>(surface.w) * surface.h);
    return std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
}

void Premultiply(SDL_Surface& surface) {
    // The only format that SDL takes here. It has its alpha where ours has, and the colours are treated
    // alike.
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_PremultiplyAlpha(surface.w, surface.h, kFormat, surface.pixels, surface.pitch, kFormat,
                         surface.pixels, surface.pitch);
}

/// Filtering down to exactly half averages each four pixels.
OwnedSurface Halve(SDL_Surface& surface) {
    OwnedSurface half(SDL_CreateRGBSurfaceWithFormat(0, (surface.w + 1) / 2, (surface.h + 1) / 2, 0,
                                                     RenderDevice::kPixelFormat));
    if (!half || SDL_SoftStretchLinear(&surface, nullptr, half.get(), nullptr) != 0) {
        throw SdlError("cannot scale it");
    }
    return half;
}

PictureReader::Pixels ReadLevel(const std::string& stem, int level, bool premultiplied) {
    int readLevel = std::min(level + 1, static_cast<int>(kLevelSuffixes.size()));
    OwnedSurface surface;
    while (!surface && readLevel > 0) surface = ReadFile(stem + kLevelSuffixes[--readLevel]);
    if (!surface) throw SdlError("cannot decode it");

    const bool opaque = IsOpaque(*surface);
    if (premultiplied && !opaque) Premultiply(*surface);
    for (; readLevel < level; ++readLevel) surface = Halve(*surface);
    return {std::move(surface), opaque};
}

}  // namespace

PictureReader::PictureReader(bool premultiplied) : premultiplied_(premultiplied) {
    // Left to the first picture, several threads would do it at once.
    IMG_Init(IMG_INIT_PNG);
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    while (threads_.size() < count) threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

std::future<PictureReader::Pixels> PictureReader::Read(const std::string& path, int level) {
    const std::scoped_lock lock(mutex_);
    tasks_.emplace_back([stem = Resources::FullPath(path), level, premultiplied = premultiplied_] {
        return ReadLevel(stem, level, premultiplied);
    });
    taskAdded_.notify_one();
    return tasks_.back().get_future();
}

void PictureReader::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (taskAdded_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
    SDL_TLSCleanup();
}

}  // namespace quorix
