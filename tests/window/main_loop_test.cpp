/*
 * Runs the main loop on SDL's dummy video driver and feeds it through SDL's own event queue. The
 * tests push events first and then run frames, so a frame finds its input waiting. The fixture
 * picks the driver before a loop exists, and afterwards clears the world and the quit request,
 * which do not belong to the loop object.
 */
#include "engine/window/main_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"

namespace quorix {
namespace {

class WindowLoop : public testing::Test {
protected:
    static constexpr Uint32 kFirstWindowId = 1;

    WindowLoop() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~WindowLoop() override {
        World::Shutdown();
        Application::CancelQuit();
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void Click(MainLoop& loop, int x, int y) {
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = x,
                         .y = y}});
        Push({.button = {.type = SDL_MOUSEBUTTONUP,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_RELEASED,
                         .x = x,
                         .y = y}});
        for (int frame = 0; frame < 3; ++frame) loop.RunFrame();
    }
};

TEST_F(WindowLoop, FirstFitsTheScreenAndEndsWhenClosed) {
    MainLoop loop;
    SDL_Rect screen;
    SDL_GetDisplayBounds(0, &screen);
    EXPECT_LT(Application::ScreenSize().y, screen.h);
    EXPECT_NEAR(Application::ScreenSize().x / Application::ScreenSize().y, kCanvasWidth / kCanvasHeight,
                0.01);

    // Queued beforehand, because Run goes on until it is told to quit.
    Push({.type = SDL_QUIT});
    loop.Run();
}

TEST_F(WindowLoop, AFieldInALetterboxedWindowTakesClicksAndTyping) {
    MainLoop loop;
    auto* field = Layouts::Define("Form", R"(
        <Object name="Form" anchor="stretch">
          <Include name="Name" layout="Parts/InputField" at="0,0,300,100"/>
        </Object>)")
                      ->Instantiate()
                      ->GetComponentsInChildren<InputField>()
                      .at(0);
    // This window is wider in shape than the canvas, which leaves bars at the sides. The canvas
    // edge must fall between x 300, which misses the field, and x 330, which hits it.
    SDL_SetWindowSize(SDL_GetWindowFromID(kFirstWindowId), 1001, 667);

    Click(loop, 300, 25);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "that was the bar left of the canvas";
    Click(loop, 330, 25);
    ASSERT_TRUE(SDL_IsTextInputActive());

    SDL_Event typed{.type = SDL_TEXTINPUT};
    SDL_strlcpy(typed.text.text, "花蛟x", sizeof typed.text.text);
    Push(typed);
    // Both events reach the same frame in this order, so the backspace takes off the x and leaves
    // the two characters of three bytes each whole.
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    loop.RunFrame();
    EXPECT_EQ(field->GetText(), "花蛟");
}

TEST_F(WindowLoop, WithoutADisplayItSaysSo) {
    // Drops the dummy driver set by the fixture and closes the ways to X11, Wayland and KMSDRM, so
    // that SDL finds no display.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY"}) unsetenv(name);
    setenv("WAYLAND_DISPLAY", "/nowhere", 1);
    SDL_SetHint(SDL_HINT_KMSDRM_DEVICE_INDEX, "99");
    EXPECT_THAT([] { MainLoop(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace quorix
