#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

/// Facts about the running program, and its end.
namespace quorix::Application {

inline constexpr std::string_view kProductName = "Quorix";
inline constexpr std::string_view kCompanyName = "Quorix";
inline constexpr std::string_view kIdentifier = "quorix";

/// Dotted, such as "1.0.0". The engine has the same version.
std::string Version();

/// Where everything that outlives a run is kept: `--data-dir`, or else the XDG data folder.
/// Creates it; throws std::runtime_error when that fails.
std::string DataFolder();
void SetDataFolder(std::string folder);

/// The size of the picture in pixels; the canvas size when there is no window.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);

/// Ends the program after this frame. Any thread may ask.
void Quit();
bool QuitRequested();
void CancelQuit();

}  // namespace quorix::Application
