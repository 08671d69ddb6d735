/// Thrown for a request that is malformed, oversized or cannot be met. The caller gets the failure code.
#pragma once

#include <stdexcept>

namespace quorix::server {

class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorix::server
