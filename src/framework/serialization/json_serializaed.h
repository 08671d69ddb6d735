#pragma once

#include "engine/json/json.h"
#include "framework/serialization/file_tool.h"

namespace quorix {

/// Records as JSON text files, among the resources (`isResPath`) or anywhere on disk. Paths have no
/// extension.
class JsonSerializaed {
public:
    static inline const std::string extension = ".txt";

    /// Nothing, and a warning, when the file is missing. Throws json::Error for a text that does not parse.
    template <json::Record T>
    static std::optional<T> Load(const std::string& path, bool isResPath) {
        const std::optional<std::string> text = LoadText(T::kRecordName, path + extension, isResPath);
        if (!text) return std::nullopt;
        return json::FromJson<T>(*text);
    }
    template <json::Record T>
    static std::optional<T> Load(const std::string& dirPath, const std::string& fileName, bool isResPath) {
        return Load<T>(FileTool::Join(dirPath, fileName), isResPath);
    }

    /// The text of a file on disk. Nothing, and a warning, when it is missing.
    static std::optional<std::string> ReadFileText(std::string_view type, const std::string& dirPath,
                                                   const std::string& fileName) {
        return LoadText(type, FileTool::Join(dirPath, fileName) + extension, false);
    }

    /// Replaces the text of a file on disk, making its folder if need be.
    static void SaveFileText(const std::string& text, const std::string& dirPath,
                             const std::string& fileName) {
        SaveText(text, FileTool::Join(dirPath, fileName) + extension, false);
    }

    template <json::Record T>
    static void Save(const T& record, const std::string& path, bool isResPath) {
        SaveText(json::ToJson(record), path + extension, isResPath);
    }
    template <json::Record T>
    static void Save(const T& record, const std::string& dirPath, const std::string& fileName,
                     bool isResPath) {
        Save(record, FileTool::Join(dirPath, fileName), isResPath);
    }

private:
    static std::optional<std::string> LoadText(std::string_view type, const std::string& file,
                                               bool isResPath);
    static void SaveText(const std::string& text, const std::string& file, bool isResPath);
};

}  // namespace quorix
