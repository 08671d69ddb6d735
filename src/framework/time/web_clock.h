/// What the clocks that ask the web have in common.
#pragma once

#include <string>

namespace quorix {

inline constexpr int kClockTimeoutMilliseconds = 3000;
inline constexpr size_t kStampLength = 10;

/// The Unix seconds in a reply of the public time service: the ten characters after its first "=".
/// A text without "=" is taken for the stamp itself.
inline std::string StampOfTimeReply(const std::string& reply) {
    const size_t sign = reply.find('=');
    return sign == std::string::npos ? reply : reply.substr(sign + 1, kStampLength);
}

}  // namespace quorix
