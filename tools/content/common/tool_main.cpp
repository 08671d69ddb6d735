/*
 * Calls the body once and returns success only if it comes back; exceptions not derived from
 * std::exception pass on to the caller.
 */
#include "common/tool_main.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

namespace quorix::content {

int RunTool(const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quorix::content
