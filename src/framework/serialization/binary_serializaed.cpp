/*
 * Reads and writes the byte format behind the header's templates: LoadBytes splits a file at its
 * first zero byte, compares the front part with the wanted type and hands the rest to the parse
 * callback, while SaveBytes joins the same parts.
 */
#include "framework/serialization/binary_serializaed.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace quorix {
namespace {

// A char, not a string: appending "\0" as a C string would add nothing.
constexpr char kEndOfType = '\0';

}  // namespace

void BinarySerializaed::LoadBytes(std::string_view type, const std::string& path, bool isResPath,
                                  const std::function<void(std::string_view)>& parse) {
    const std::string file = path + extension;
    const std::optional<std::string> bytes = isResPath ? Resources::ReadText(file) : FileTool::ReadFile(file);
    if (!bytes) return;
    try {
        const std::string_view content = *bytes;
        const std::size_t typeSize = content.find(kEndOfType);
        if (typeSize == std::string_view::npos) throw std::runtime_error("the file holds no record");
        // With the bytes of Egg, a zero and {}, typeSize is 3 and the text starts at 4. On a
        // mismatch parse is not called, so Load's record stays empty.
        if (content.substr(0, typeSize) == type) parse(content.substr(typeSize + 1));
        if (!isResPath) Log::Info("[二进制文件加载成功 ] Load<{}> {}", type, file);
    } catch (const std::exception& error) {
        Log::Warning("文件路径 {1}  \n  反序列化异常{0} :", error.what(), path);
        throw;
    }
}

void BinarySerializaed::SaveBytes(std::string_view type, const std::string& text, const std::string& path) {
    try {
        FileTool::WriteFile(std::string(type) + kEndOfType + text, path, extension);
        Log::Info("[二进制序列化保存成功 ] Save<{}> {}{}", type, path, extension);
    } catch (const std::exception& error) {
        Log::Warning("文件路径 {1}  \n  序列化异常{0} :", error.what(), path);
        throw;
    }
}

}  // namespace quorix
