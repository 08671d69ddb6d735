#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/sdl_objects.h"

namespace quorix {

/// Turns picture files into pixels that are ready for a texture, on a few threads of its own.
class PictureReader {
public:
    /// Each level has half the side of the one before.
    static constexpr int kSmallestLevel = 3;

    struct Pixels {
        OwnedSurface surface;
        bool opaque = false;
    };

    explicit PictureReader(bool premultiplied);

    /// `path` is a sprite's. The future throws SdlError when the picture cannot be read.
    std::future<Pixels> Read(const std::string& path, int level);

private:
    void Work(std::stop_token stop);

    bool premultiplied_;
    std::mutex mutex_;
    std::condition_variable_any taskAdded_;
    std::deque<std::packaged_task<Pixels()>> tasks_;
    std::vector<std::jthread> threads_;
};

}  // namespace quorix
