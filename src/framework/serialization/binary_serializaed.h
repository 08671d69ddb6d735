#pragma once

#include <functional>

#include "engine/json/json.h"
#include "framework/serialization/file_tool.h"

namespace quorix {

/// Records as byte files that know their type: the record's name, a zero byte, then its JSON text.
/// Paths have no extension. Failures are logged and passed on.
class BinarySerializaed {
public:
    static inline const std::string extension = ".bytes";

    /// Nothing when the file is missing or holds another type.
    template <json::Record T>
    static std::optional<T> Load(const std::string& path, bool isResPath) {
        std::optional<T> record;
        LoadBytes(T::kRecordName, path, isResPath,
                  [&record](std::string_view text) { record = json::FromJson<T>(text); });
        return record;
    }
    template <json::Record T>
    static std::optional<T> Load(const std::string& dirPath, const std::string& fileName, bool isResPath) {
        return Load<T>(FileTool::Join(dirPath, fileName), isResPath);
    }

    template <json::Record T>
    static void Save(const T& record, const std::string& path) {
        SaveBytes(T::kRecordName, json::ToJson(record), path);
    }
    template <json::Record T>
    static void Save(const T& record, const std::string& dirPath, const std::string& fileName) {
        Save(record, FileTool::Join(dirPath, fileName));
    }

private:
    static void LoadBytes(std::string_view type, const std::string& path, bool isResPath,
                          const std::function<void(std::string_view)>& parse);
    static void SaveBytes(std::string_view type, const std::string& text, const std::string& path);
};

}  // namespace quorix
