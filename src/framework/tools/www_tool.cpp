/*
 * Uploads and downloads files as form requests, each in a routine that suspends until the response
 * is there. The request builders fix the form fields, `SendWebRequest` does the waiting, and the
 * outcome ends in the log.
 */
#include "framework/tools/www_tool.h"

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/tools/web_request.h"

namespace quorix {
namespace {

constexpr float kUploadDelaySeconds = 0.1f;
constexpr const char* kBufferType = "2";

void LogUploadFailure(const std::string& filePath, const std::string& reason) {
    Log::Error("文件上传失败 [{0}]", filePath);
    Log::Error("{}", reason);
}

HttpRequest UploadRequest(const std::string& url, const std::string& filePath, const std::string& bytes) {
    // Keeps what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    const std::string name = filePath.substr(filePath.find_last_of('/') + 1);
    return {.url = url, .form = {{"fileName", bytes}, {"name", name}, {"buffType", kBufferType}}};
}

HttpRequest DownloadRequest(const std::string& url, const std::string& fileName) {
    return {.url = url, .form = {{"fileName", fileName}, {"buffType", kBufferType}}};
}

}  // namespace

QUORIX_COMPONENT(WWWTool);

// The strings are taken by value because the routine outlives the call that creates it.
Routine WWWTool::UploadFile(std::string url, std::string filePath) {
    co_await WaitSeconds(kUploadDelaySeconds);
    const std::optional<std::string> bytes = ReadFile(filePath);
    if (!bytes) {
        LogUploadFailure(filePath, "The file cannot be read");
        co_return;
    }

    const HttpRequest request = UploadRequest(url, filePath, *bytes);
    // `SendWebRequest` holds references to both locals, which stay alive in this routine's frame
    // across the wait.
    HttpResponse response;
    co_await SendWebRequest(request, response);
    if (response.Ok()) {
        Log::Info("文件上传成功 [{0}]", filePath);
    } else {
        LogUploadFailure(filePath, response.error);
    }
}

Routine WWWTool::DownloadFile(std::string url, std::string fileName) {
    const HttpRequest request = DownloadRequest(url, fileName);
    HttpResponse response;
    co_await SendWebRequest(request, response);
    if (response.Ok()) {
        Log::Info("获取文件[{0}]成功", fileName);
        // As unsigned char, each byte prints as two hex digits: "A" and a newline give "41 0a".
        Log::Info("{:02x}",
                  fmt::join(std::vector<unsigned char>(response.body.begin(), response.body.end()), " "));
        Log::Info("{}", response.body);
    } else {
        Log::Error("获取文件[{0}]失败", fileName);
        Log::Error("{}", response.error);
    }
}

}  // namespace quorix
