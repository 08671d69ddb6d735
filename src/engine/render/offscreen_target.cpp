/*
 * Sets up a renderer without a display and reads its pixels back. It tries a hidden OpenGL window
 * first and, if no renderer comes of it, draws into a surface in memory.
 */
#include "engine/render/offscreen_target.h"

namespace quorix {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kBytesPerPixel = 4;

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (!kSanitized) TryOpenGl();
    if (renderer_) return;
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_XRGB8888));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw SdlError("cannot draw off screen");
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes before the window it draws into, and the video system last, if this object
    // started it.
    renderer_.reset();
    window_.reset();
    if (startedVideo_) SDL_VideoQuit();
}

std::vector<unsigned char> OffscreenTarget::ReadPixels() const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * height_ * kBytesPerPixel);
    if (SDL_RenderReadPixels(Get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width_ * kBytesPerPixel) != 0) {
        throw SdlError("cannot read the frame");
    }
    // Byte 3 of each pixel is alpha. The software surface has no such channel, so all are set to
    // opaque.
    for (std::size_t alpha = kBytesPerPixel - 1; alpha < pixels.size(); alpha += kBytesPerPixel) {
        pixels[alpha] = SDL_ALPHA_OPAQUE;
    }
    return pixels;
}

// Reports no failure: the constructor sees that the renderer is still null.
void OffscreenTarget::TryOpenGl() {
    if (!SDL_GetCurrentVideoDriver()) {
        // Keeps SDL from taking over SIGINT and SIGTERM, and has to be set before video starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        startedVideo_ = SDL_VideoInit("offscreen") == 0;
        if (!startedVideo_) return;
    }
    RequestTrueColor();
    window_.reset(SDL_CreateWindow("", 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
}

}  // namespace quorix
