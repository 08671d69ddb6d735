#include "engine/window/window.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/quiet_terminal.h"
#include "engine/ui/input.h"
#include "engine/window/keyboard.h"

namespace quorix {

namespace {

// Leaves room for the title bar, which the usable bounds do not account for.
constexpr float kShareOfScreen = 0.92f;
constexpr float kSmallestScale = 0.25f;
constexpr const char* kIconFile = "UI/window_icon.png";
constexpr const char* kNoDisplay =
    "there is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)";

Vec2 FirstSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kCanvasRect.Size() / 2.0f;
    return Viewport(Vec2(screen.w, screen.h) * kShareOfScreen).Size();
}

OwnedWindow CreateWindow() {
    const glm::ivec2 size = FirstSize();
    const auto create = [&](Uint32 flags) {
        return OwnedWindow(SDL_CreateWindow(Application::kProductName.data(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                            flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    };
    RequestTrueColor();
    // Asking for OpenGL now keeps the renderer from replacing the window with another.
    OwnedWindow window = create(SDL_WINDOW_OPENGL);
    if (!window) window = create(0);
    if (!window) throw SdlError("cannot open a window");

    const glm::ivec2 smallest = kCanvasRect.Size() * kSmallestScale;
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    if (const OwnedSurface icon{IMG_Load(Resources::FullPath(kIconFile).c_str())}) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
    return window;
}

OwnedRenderer CreateTarget(SDL_Window* window) {
    OwnedRenderer target(SDL_CreateRenderer(window, -1, 0));
    if (!target) throw SdlError("cannot draw in the window");
    // Not through the renderer's own flag, which sleeps to imitate a display that has no refresh to wait for.
    if (SDL_GL_GetCurrentContext()) SDL_GL_SetSwapInterval(1);
    return target;
}

/// OpenGL promises nothing about the picture after it has been presented. But Mesa's software rasteriser,
/// where painting whole frames takes more than a core, presents on X11 by copying from its only buffer.
bool KeepsPictureWhenPresenting() {
    if (!SDL_GL_GetCurrentContext() || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

/// The software rasteriser allocates megabytes for a frame and frees them after it. Handed back to the
/// system, they would have to be faulted in again for the next, which takes a quarter of the frame's time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 8 << 20;
    // The pixels of a large picture are better handed back.
    constexpr int kLargestKeptBlock = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
#endif
}

std::string ReadClipboard() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    SDL_SetHint(SDL_HINT_APP_NAME, Application::kProductName.data());
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError(kNoDisplay);

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window()
    : window_(CreateWindow()),
      target_(CreateTarget(window_.get())),
      renderer_(target_.get(), {.targetKeepsPicture = KeepsPictureWhenPresenting()}) {
    KeepFreedMemory();
    SDL_StopTextInput();
    InputFeed::GetClipboard() = {ReadClipboard,
                                 [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
    FollowSize();
}

void Window::PollEvents() {
    FollowTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
            // SDL reports the first finger on a touch screen as a mouse too.
            case SDL_MOUSEMOTION: InputFeed::PointerMove(ToCanvas(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
            case SDL_MOUSEWHEEL: InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
            default: FeedKeyboardEvent(event); break;
        }
    }
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::Draw(const DrawList& list) {
    return renderer_.Draw(list, viewport_).drawCalls > 0;
}

void Window::Present() {
    SDL_RenderPresent(target_.get());
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: FollowSize(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: renderer_.Invalidate(); break;
        case SDL_WINDOWEVENT_LEAVE: InputFeed::PointerLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::ReleaseAll(); break;
        default: break;
    }
}

void Window::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button != SDL_BUTTON_LEFT) {
        down ? InputFeed::KeyDown(Key::Other) : InputFeed::KeyUp(Key::Other);
    } else if (down) {
        InputFeed::PointerDown(ToCanvas(event.x, event.y));
    } else {
        InputFeed::PointerUp(ToCanvas(event.x, event.y));
        if (event.which == SDL_TOUCH_MOUSEID) InputFeed::PointerLeave();
    }
}

void Window::FollowSize() {
    glm::ivec2 pixels;
    int widthInPoints = 0;
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
    pixelsPerPoint_ =
        static_cast<float>(std::max(pixels.x, 1)) / static_cast<float>(std::max(widthInPoints, 1));
    viewport_ = Viewport(pixels);
    Application::SetScreenSize(viewport_.Size());
    renderer_.Invalidate();
}

/// The input method is on only while a field has the focus, and shows its candidates beside that field.
void Window::FollowTextInput() {
    const std::optional<Rect> wanted = InputFeed::TextInputRect();
    if (wanted == textInputRect_) return;
    if (wanted) {
        if (!textInputRect_) SDL_StartTextInput();
        const glm::ivec2 corner = viewport_.ToPixels(Vec2{wanted->x, wanted->Top()}) / pixelsPerPoint_;
        const glm::ivec2 size = wanted->Size() * viewport_.Scale() / pixelsPerPoint_;
        const SDL_Rect field{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&field);
    } else {
        SDL_StopTextInput();
    }
    textInputRect_ = wanted;
}

Vec2 Window::ToCanvas(int x, int y) const {
    return viewport_.ToCanvas((Vec2(x, y) + 0.5f) * pixelsPerPoint_);
}

}  // namespace quorix
