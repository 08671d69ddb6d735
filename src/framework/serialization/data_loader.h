#pragma once

#include "framework/serialization/binary_serializaed.h"
#include "framework/serialization/json_serializaed.h"
#include "framework/singleton.h"

namespace quorix {

enum class SerializaedType { Binary = 0, Json = 1 };

/// Loads and saves a record in the form that the caller names. An unknown form does nothing.
class DataLoader : public Singleton<DataLoader> {
public:
    template <json::Record T>
    std::optional<T> Load(const std::string& filePath, const std::string& fileName, SerializaedType type,
                          bool isResPath) const {
        if (type == SerializaedType::Json) return JsonSerializaed::Load<T>(filePath, fileName, isResPath);
        if (type == SerializaedType::Binary) return BinarySerializaed::Load<T>(filePath, fileName, isResPath);
        return std::nullopt;
    }

    template <json::Record T>
    void Save(const T& record, const std::string& filePath, const std::string& fileName, SerializaedType type,
              bool isResPath) const {
        if (type == SerializaedType::Json) JsonSerializaed::Save(record, filePath, fileName, isResPath);
        if (type == SerializaedType::Binary) BinarySerializaed::Save(record, filePath, fileName);
    }

    /// Always throws: a record does not know where it belongs.
    template <class T>
    [[noreturn]] void Save(const T&, SerializaedType) const {
        throw std::logic_error("DataLoader::Save without a path is not implemented");
    }
};

}  // namespace quorix
