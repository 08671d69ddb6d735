/*
 * Reads, writes and lists files as raw bytes, turning stream failures into exceptions.
 */
#include "common/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorix::content {

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // An empty file sets the fail state of `bytes`, not of `file`, and gives an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
    // A bare file name has no parent folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check has to come after it to notice a full disk. A
    // failed open shows up there too.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void WriteFileIfChanged(const Path& path, std::string_view bytes) {
    if (!std::filesystem::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace quorix::content
