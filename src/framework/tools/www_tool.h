#pragma once

#include <string>

#include "framework/mono_singleton.h"

namespace quorix {

/// File transfers as routines for the caller to start. They report only to the log.
class WWWTool : public MonoSingleton<WWWTool> {
public:
    Routine UploadFile(std::string url, std::string filePath);
    /// Logs the reply and stores nothing.
    Routine DownloadFile(std::string url, std::string fileName);
};

}  // namespace quorix
