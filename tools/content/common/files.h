#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. Every failure throws with the path in its message.
namespace quorix::content {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

/// Creates missing folders.
void WriteFile(const Path& path, std::string_view bytes);

/// Leaves an equal file untouched, so that build steps which depend on it do not run again.
void WriteFileIfChanged(const Path& path, std::string_view bytes);

/// The files below `folder` with `extension` (".svg"), sorted.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

}  // namespace quorix::content
