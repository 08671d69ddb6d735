#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

/// The read-only assets folder. Paths are relative to it and include the file's extension;
/// a path that would lead out of the folder names nothing.
class Resources {
public:
    /// `assets` beside the program, or `share/quorix/assets` of an installed copy.
    static const std::string& Root();
    /// Call before any other thread reads resources.
    static void SetRoot(std::string folder);

    /// Where the file would lie on disk; empty for a path that leaves the folder.
    static std::string FullPath(std::string_view path);
    static bool Exists(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    /// The sorted paths, without `extension` (".xml"), of the files in `folder` and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace quorix
