/// A lock that only one process holds at a time and that ends with its holder, even after a crash.
#pragma once

#include <string>

namespace quorix::server {

class FileLock {
public:
    /// Creates `file` if need be. Throws std::runtime_error when it cannot, or when the lock is taken.
    explicit FileLock(const std::string& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor_;
};

}  // namespace quorix::server
