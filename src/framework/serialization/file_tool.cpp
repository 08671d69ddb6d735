/*
 * Carries out the file operations that the header's overloads funnel into. WriteFile makes the
 * folder first and then replaces the file; CopyDataToFile, and so every CopyFile, goes through it
 * and creates missing folders too. CreateFile skips the folder step.
 */
#include "framework/serialization/file_tool.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace quorix {

namespace fs = std::filesystem;

void FileTool::CreateDirectory(Text path, bool isfilePath) {
    const fs::path folder = isfilePath ? fs::path(path).parent_path() : fs::path(path);
    // A bare file name has an empty parent path, which create_directories must not get. It returns
    // true only when it made a folder, so an existing one is not logged.
    if (!folder.empty() && fs::create_directories(folder)) Log::Info("创建了 文件目录 {}", folder.string());
}

void FileTool::CreateFile(Text filePath) {
    if (!fs::exists(filePath)) WriteFileAtomically(filePath, "");
}

int FileTool::GetFilesCount(Text dirPath) {
    const auto isFile = [](const fs::directory_entry& entry) { return entry.is_regular_file(); };
    return static_cast<int>(std::ranges::count_if(fs::recursive_directory_iterator(dirPath), isFile));
}

std::optional<std::vector<std::string>> FileTool::GetFilesName(Text dirPath, Text suff) {
    if (!fs::is_directory(dirPath)) return std::nullopt;
    // Drops the leading star: "*.txt" becomes ".txt", and "a.txt" is listed as "a". An empty
    // pattern matches every file and cuts nothing off.
    const std::string ending = suff.empty() ? suff : suff.substr(1);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dirPath)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(ending)) {
            names.push_back(name.substr(0, name.size() - ending.size()));
        }
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

void FileTool::WriteFile(Text data, Text filePath) {
    CreateDirectory(filePath, true);
    WriteFileAtomically(filePath, data);
}

std::optional<std::string> FileTool::ReadFile(Text filePath) {
    return quorix::ReadFile(filePath);
}

void FileTool::CopyDataToFile(Data data, Text destFilePath) {
    if (data) WriteFile(*data, destFilePath);
}

bool FileTool::DeleteFile(Text filePath) {
    // The type test comes first because remove would also delete an empty folder.
    return fs::is_regular_file(filePath) && fs::remove(filePath);
}

void FileTool::DeleteDirectory(Text path, bool isfilePath, bool isDelFile) {
    if (!isfilePath) return;
    Guarded([folder = fs::path(path).parent_path(), isDelFile] {
        if (isDelFile) {
            fs::remove_all(folder);
        } else {
            fs::remove(folder);
        }
    });
}

void FileTool::RenameFile(Text sourcePath, Text destPath) {
    // A plain rename can silently replace an existing file, so the target is tested first.
    if (fs::exists(destPath))
        throw std::runtime_error("cannot move " + sourcePath + ": " + destPath + " exists");
    fs::rename(sourcePath, destPath);
}

}  // namespace quorix
