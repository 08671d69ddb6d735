#pragma once

#include <functional>

namespace quorix::content {

/// The body of a content tool's `main`: an exception becomes one line on stderr and a failing exit code.
int RunTool(const std::function<void()>& body);

}  // namespace quorix::content
