#pragma once

#include <string>
#include <string_view>

namespace quorix {

/// True for a well-formed http or https address with a host, free of spaces and control characters.
bool IsWebUrl(const std::string& url);

/// True for "localhost" and for the addresses of 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

}  // namespace quorix
