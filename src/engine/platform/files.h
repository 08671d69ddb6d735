#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorix {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file so that a crash or a power cut leaves either the old or the new content. Creates the
/// folder when it is missing. Throws std::runtime_error on failure, and the old content then stands.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace quorix
