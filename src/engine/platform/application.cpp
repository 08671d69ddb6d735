/*
 * Keeps the data folder setting, the picture size and the quit flag for the whole process.
 * DataFolder works the folder out afresh on each call, from the setting or else the environment,
 * so a change made through SetDataFolder shows at the next call. The quit flag is atomic because
 * it may be raised on one thread and read on another.
 */
#include "engine/platform/application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/setting.h"

namespace quorix {

namespace {

namespace fs = std::filesystem;

Setting<std::string> dataFolder{
    "data-dir", "", "Where saves, preferences and the log are kept (default: ~/.local/share/quorix)"};
Vec2 screenSize = kCanvasRect.Size();
std::atomic<bool> quitRequested = false;

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask: "data" falls through to HOME,
    // while "/data" gives "/data/quorix".
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / Application::kIdentifier;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
    return fs::path(home) / ".local/share" / Application::kIdentifier;
}

}  // namespace

std::string Application::Version() {
    return QUORIX_VERSION;
}

std::string Application::DataFolder() {
    // A named folder is used as it is, without the identifier appended. A relative one is resolved
    // against the working directory: "saves" in /tmp becomes "/tmp/saves".
    const fs::path folder = dataFolder.Get().empty() ? DefaultDataFolder() : fs::absolute(dataFolder.Get());
    std::error_code error;
    // A folder that already exists is no error here, so repeated calls do no harm.
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " + error.message());
    return folder;
}

void Application::SetDataFolder(std::string folder) {
    dataFolder.Set(std::move(folder));
}

Vec2 Application::ScreenSize() {
    return screenSize;
}

void Application::SetScreenSize(Vec2 pixels) {
    screenSize = pixels;
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

void Application::CancelQuit() {
    quitRequested = false;
}

}  // namespace quorix
