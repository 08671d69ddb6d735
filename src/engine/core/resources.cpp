/*
 * Finds, reads and lists files below one assets folder. The folder is searched for on first use
 * and can be replaced by `SetRoot`, which affects later calls. Lookups go through `FullPath`, so
 * its refusal of a path holds for reading and listing too.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorix {
namespace {

namespace fs = std::filesystem;

std::string FindRoot() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "assets";
    const fs::path installed = programFolder.parent_path() / "share/quorix/assets";
    // `installed` wins only if it exists and `beside` does not; with neither, paths point to
    // `beside`.
    return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

std::string& TheRoot() {
    static std::string root = FindRoot();
    return root;
}

}  // namespace

const std::string& Resources::Root() {
    return TheRoot();
}

void Resources::SetRoot(std::string folder) {
    TheRoot() = std::move(folder);
}

std::string Resources::FullPath(std::string_view path) {
    const std::string inside = "/" + std::string(path);
    // The added slashes let one pattern catch `..` at the start, middle or end, while a name like
    // `a..b` passes. A refused path comes back empty, which `Exists` reports as false.
    if ((inside + "/").find("/../") != inside.npos || inside.find('\0') != inside.npos) return {};
    return Root() + inside;
}

bool Resources::Exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(FullPath(path), error);
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream file(FullPath(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // With `error` given, a folder that cannot be opened yields an empty list instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(FullPath(folder), error)) {
        const std::string& file = entry.path().native();
        if (!entry.is_regular_file() || !file.ends_with(extension)) continue;
        const size_t start = Root().size() + 1;
        // With root `/g/assets` and extension `.wav`, `/g/assets/Audio/click.wav` becomes
        // `Audio/click`, the form that `AudioClips::Load` takes.
        paths.push_back(file.substr(start, file.size() - start - extension.size()));
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace quorix
