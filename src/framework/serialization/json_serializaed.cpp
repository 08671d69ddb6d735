/*
 * Moves JSON text between the header's templates, which add the extension and convert the records,
 * and either the resources or the disk.
 */
#include "framework/serialization/json_serializaed.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace quorix {

std::optional<std::string> JsonSerializaed::LoadText(std::string_view type, const std::string& file,
                                                     bool isResPath) {
    std::optional<std::string> text = isResPath ? Resources::ReadText(file) : FileTool::ReadFile(file);
    if (text) {
        Log::Info("[数据读取 成功][TYPE]:{}  [Path]:{}", type, file);
    } else {
        Log::Warning("[数据读取 失败][TYPE]:{}  [Path]:{}", type, file);
    }
    return text;
}

void JsonSerializaed::SaveText(const std::string& text, const std::string& file, bool isResPath) {
    const std::string filePath = isResPath ? Resources::FullPath(file) : file;
    // An empty full path marks a file outside the resources; throwing here stops the save before
    // WriteFile creates a folder.
    if (filePath.empty()) throw std::runtime_error(file + " lies outside the resources");
    FileTool::WriteFile(text, filePath);
}

}  // namespace quorix
